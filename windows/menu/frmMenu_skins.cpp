// SPDX-License-Identifier: GPL-3.0-or-later
// The menu's skin side: the skin check at load, the skin timer's reading of the listing, and "Play Skin Style".
#include <QFile>

#include "files/files.h"
#include "skins/catalogue.h"
#include "windows/controls/boxes.h"
#include "windows/menu/frmMenu.h"
#include "windows/board/skin_loader.h"

namespace brix {
namespace {

const char* const kWrongTitle = QT_TRANSLATE_NOOP("brix::frmMenu", "Something Is Wrong");
const char* const kNoListingText = QT_TRANSLATE_NOOP("brix::frmMenu", "Something Is Wrong. No SkinList was found.");
const char* const kNoSkinsText = QT_TRANSLATE_NOOP("brix::frmMenu", "No skins in 'Skins' folder. Unable to load. Please put skins in the 'Skins' folder first.");
const char* const kNoSkinsTitle = QT_TRANSLATE_NOOP("brix::frmMenu", "ERROR: No Skins In 'Skins' Folder");
const char* const kNoSkinPickedText = QT_TRANSLATE_NOOP("brix::frmMenu", "No Skin was selected.");
const char* const kListingNotWrittenText = QT_TRANSLATE_NOOP("brix::frmMenu", "The skin list cannot be brought up to date: neither RunCheck.bat nor SkinsList.txt can be written in the "
    "program folder. The skins of the last listing are offered.");

}  // namespace

void frmMenu::SkinCheck() {
    const std::filesystem::path& folder = programFolder_;
    if (!files::FileExists(folder / std::string(skins::kListingFile))) {
        tell(this, QMessageBox::NoIcon, tr(kWrongTitle), tr(kNoListingText));
        return;
    }
    // The script is written for a command interpreter this system does not have, so the
    // listing it would produce is made here, completely, before the timer can read it. The
    // listing does not need the script, so a script that cannot be written hides no skins.
    const bool scriptWritten = skins::writeRunCheck(folder);
    // A listing that cannot be written leaves the old one whole, and the timer reads that.
    const bool listingWritten = skins::writeListing(folder);
    if (!scriptWritten && !listingWritten) tell(this, QMessageBox::Warning, tr(kWrongTitle), tr(kListingNotWrittenText));
    SkinTimer->start();
}

void frmMenu::SkinTimer_Timer() {
    const std::filesystem::path& folder = programFolder_;
    // An unreadable listing reads as an empty one; a missing one is created empty.
    const std::string content = skins::readListing(folder);
    const std::vector<std::string> lines = files::split(content, files::kLineEnd);
    TextList.clear();
    for (const std::string& line : lines)
        TextList << QString::fromLocal8Bit(line.data(), static_cast<qsizetype>(line.size()));
    const int last = skins::lastIndex(lines);

    SkinsList->clear();
    // The name is shown as well as the locale can, but the folder is found by the bytes the
    // file system gave, which the shown text may not turn back into.
    for (const std::string& name : skins::installedSkins(folder, lines))
        SkinsList->addSorted(QString::fromLocal8Bit(name.data(), static_cast<qsizetype>(name.size())),
                             QByteArray::fromStdString(name));
    SkinsList->setCurrentIndex(-1);  // nothing picked until the player picks
    SkinTimer->stop();

    // The lines of the listing decide, not the skins found in it.
    if (last > 0) {
        SkinsList->setEnabled(true);
        Command4->setEnabled(true);
    } else {
        tell(this, QMessageBox::NoIcon, tr(kNoSkinsTitle), tr(kNoSkinsText));
    }
}

void frmMenu::Command4_Click() {
    if (const std::optional<SkinImages> skin = readChosenSkin(this)) emit skinGameRequested(*skin);
}

std::optional<SkinImages> frmMenu::readChosenSkin(QWidget* boxParent) {
    const QString name = SkinsList->currentText();
    if (name.isEmpty()) {
        tell(boxParent, QMessageBox::NoIcon, tr(kWrongTitle), tr(kNoSkinPickedText));
        return std::nullopt;
    }
    // Every file is checked and decoded before the board is touched, so a broken skin
    // leaves the menu as it was and no board half loaded.
    const QByteArray listed = SkinsList->currentData().toByteArray();
    const std::string folderName = (listed.isNull() ? QFile::encodeName(name) : listed).toStdString();
    QString whyNot;
    const std::optional<SkinImages> skin = readNamedSkin(programFolder_, folderName, name, whyNot);
    if (!skin) tell(boxParent, QMessageBox::Warning, tr(kWrongTitle), whyNot);
    return skin;
}

}  // namespace brix
