#pragma once

#include <QLineEdit>
#include <QString>
#include <QTest>

namespace vemiro::testing
{

// Types as the user does, the cursor at the end of the text.
inline void typeAtEnd(QLineEdit* box, const QString& keys)
{
    box->setFocus();
    box->end(false);
    QTest::keyClicks(box, keys);
}

} // namespace vemiro::testing
