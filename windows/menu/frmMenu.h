// SPDX-License-Identifier: GPL-3.0-or-later
// The menu window: the first window shown and the one every game returns to.
#pragma once

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStringList>
#include <QTimer>
#include <QWidget>
#include <filesystem>
#include <optional>

namespace brix {

struct SkinImages;

// The project's two web pages, shown on the menu and opened in the default browser.
inline constexpr const char* kWebSiteAddress = "https://brix.example.org";
inline constexpr const char* kForumAddress = "https://brix.example.org/forum/solitaire";

// A label that reports a left click (the menu's "Best Score" label and its two web labels).
class ClickLabel : public QLabel {
    Q_OBJECT
public:
    using QLabel::QLabel;
signals:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    bool pressed_ = false;
};

// The pick-only drop-down of skin names. addSorted() puts a name where it belongs in the
// order that ignores case (names equal but for case keep the order they came in), so the
// list is always sorted however it is filled; clear() empties it as usual. Finding the place
// takes a logarithmic number of comparisons, and a name that comes in order none at all.
class SortedComboBox : public QComboBox {
    Q_OBJECT
public:
    using QComboBox::QComboBox;
    void addSorted(const QString& text, const QVariant& data = QVariant());
};

class frmMenu : public QWidget {
    Q_OBJECT
public:
    explicit frmMenu(std::filesystem::path programFolder);
    ~frmMenu() override;

    // True from the start of the menu's unload: a board closing then must not bring it back.
    bool unloading() const { return unloading_; }

    // Load: the skin check, then the best score; a failing step is skipped silently.
    void Form_Load();

    // Reads bestscore.ini and shows its record (the empty text when there is none).
    void ShowBestScore();
    // Shows a record that has just been written, as the menu shows records.
    void showRecord(const QString& menuText);

    // The skin side (windows/menu/frmMenu_skins.cpp).
    void SkinCheck();
    void SkinTimer_Timer();
    void Command4_Click();
    // The skin picked in the list, read whole, for whatever board wants it: none, after the
    // box "Play Skin Style" gives (over `boxParent`), when no skin is picked or it cannot be read.
    std::optional<SkinImages> readChosenSkin(QWidget* boxParent);

    void Command1_Click();  // "Play Clean Style"
    void Command3_Click();  // "Clear Score"
    void Label2_Click();    // "Best Score": the help box
    void Label4_Click();    // the web site
    void Label6_Click();    // the forum page

    // Controls, with their object names equal to the member names.
    QLabel* Label1 = nullptr;
    QPushButton* Command1 = nullptr;
    SortedComboBox* SkinsList = nullptr;
    QPushButton* Command4 = nullptr;
    QLabel* Label7 = nullptr;
    ClickLabel* Label6 = nullptr;
    QLabel* Label3 = nullptr;
    ClickLabel* Label4 = nullptr;
    ClickLabel* Label2 = nullptr;
    QPushButton* Command3 = nullptr;
    QLineEdit* bestscore = nullptr;
    QTimer* SkinTimer = nullptr;

    // The window-level list of texts: the parts of the best-score record after each read,
    // the lines of the skin listing during the skin timer's tick.
    QStringList TextList;

signals:
    // "Play Clean Style" was pressed.
    void cleanGameRequested();
    // "Play Skin Style" was pressed and the picked skin has been read whole.
    void skinGameRequested(const SkinImages& skin);
    // The menu's unload has begun: the boards go with it.
    void unloadStarted();

protected:
    // Unload: closes both boards, deletes RunCheck.bat when present, ends the program.
    void closeEvent(QCloseEvent* event) override;

private:
    std::filesystem::path programFolder_;
    bool unloading_ = false;
};

}  // namespace brix
