// SPDX-License-Identifier: GPL-3.0-or-later
// The yardstick for a whole command-line process: a C++ program that starts, does nothing and ends.
int main() { return 0; }
