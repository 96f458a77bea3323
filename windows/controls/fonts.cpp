// SPDX-License-Identifier: GPL-3.0-or-later
// Font stand-ins: the windows name their fonts; Qt falls back to these when a name is missing.
#include "windows/controls/fonts.h"

#include <QStringList>

namespace brix {

void registerFontSubstitutes() {
    static const bool done = [] {
        // Liberation Sans has the widths of the classic sans-serif system fonts.
        const QStringList standIns{QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")};
        QFont::insertSubstitutions(QString::fromLatin1(kMsSansSerif), standIns);
        QFont::insertSubstitutions(QString::fromLatin1(kMicrosoftSansSerif), standIns);
        return true;
    }();
    (void)done;
}

QFont namedFont(const char* family, double pointSize, bool bold) {
    registerFontSubstitutes();
    QFont font(QString::fromLatin1(family));
    font.setPointSizeF(pointSize);
    font.setBold(bold);
    font.setStyleHint(QFont::SansSerif);
    return font;
}

}  // namespace brix
