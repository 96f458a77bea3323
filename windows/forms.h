// The program's windows, one instance each, created (and loaded) on first use.
#pragma once

#include <QPointer>
#include <filesystem>

namespace brix {

class frmMenu;
class frmBoard1;
class frmBoardTemplate;

// Owns nothing but the knowledge of which windows are open. A board window deletes itself
// when it closes (its state goes with it), so the next use creates and loads it afresh.
class Forms {
public:
    explicit Forms(std::filesystem::path programFolder);
    ~Forms();
    Forms(const Forms&) = delete;
    Forms& operator=(const Forms&) = delete;

    // The folder that holds the executable; every file the program opens lives here.
    const std::filesystem::path& programFolder() const { return programFolder_; }

    frmMenu& menu();
    frmBoard1& board1();
    frmBoardTemplate& boardTemplate();

    // Null when the window is not open.
    // (Defined in forms.cpp, where the window classes are complete.)
    frmMenu* menuIfOpen() const;
    frmBoard1* board1IfOpen() const;
    frmBoardTemplate* boardTemplateIfOpen() const;

private:
    std::filesystem::path programFolder_;
    QPointer<frmMenu> menu_;
    QPointer<frmBoard1> board1_;
    QPointer<frmBoardTemplate> boardTemplate_;
};

}  // namespace brix
