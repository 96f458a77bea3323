// SPDX-License-Identifier: GPL-3.0-or-later
// A stand-in language for the tests: Brix's texts come back marked, so a test sees which shown texts went through translation.
#pragma once

#include <QByteArrayView>
#include <QCoreApplication>
#include <QString>
#include <QTranslator>

namespace brix::test {

// What the stand-in language puts before every text of Brix's that it is asked for.
inline const QString kMark = QString(QChar(0x00BB));

// While it lives it is the first translation asked: every text of Brix's own contexts ("brix"
// and "brix::...") comes back with kMark before it, its placeholders and plural count kept as
// they are; Qt's own texts are left to the translations beneath it.
class MarkedTranslation : public QTranslator {
public:
    MarkedTranslation() { QCoreApplication::installTranslator(this); }
    ~MarkedTranslation() override { QCoreApplication::removeTranslator(this); }
    MarkedTranslation(const MarkedTranslation&) = delete;
    MarkedTranslation& operator=(const MarkedTranslation&) = delete;

    bool isEmpty() const override { return false; }
    QString translate(const char* context, const char* source, const char* /*disambiguation*/, int /*n*/) const override {
        const QByteArrayView from(context);
        if (from != "brix" && !from.startsWith("brix::")) return {};
        return kMark + QString::fromUtf8(source);
    }
};

// The text as the stand-in language says it when it is one translated sentence.
inline QString marked(const QString& english) { return kMark + english; }

}  // namespace brix::test
