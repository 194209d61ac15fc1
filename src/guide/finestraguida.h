#pragma once

#include "guidechapters.h"
#include "platform/form.h"

#include <memory>

class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace vemiro
{

class clsResize;

// The window of one guide chapter. The fifteen windows differ only in their row of the
// chapter table.
class finestraguida : public Form
{
    Q_OBJECT
public:
    explicit finestraguida(const guide::GuideChapter& chapter, QWidget* parent = nullptr);
    ~finestraguida() override;

    const guide::GuideChapter& chapter() const { return chapter_; }

    void Form_Load() override;
    void Form_Resize() override;
    void Form_Unload(int& cancel) override;
    void cmdchiudi_Click();
    void cmdSommario_Click();
    // The print command (`cmdStampa_Click` in two of the windows).
    void stampa_Click();

    // The control that shows the chapter's text: `Label2`, or `Text1` in the law chapters.
    QWidget* testo() const;

    QPushButton* cmdSommario = nullptr;
    QPushButton* stampa = nullptr;
    QPushButton* cmdChiudi = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QPlainTextEdit* Text1 = nullptr;

private:
    const guide::GuideChapter& chapter_;
    std::unique_ptr<clsResize> layout_;
};

} // namespace vemiro
