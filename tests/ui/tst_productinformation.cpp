// The "Product information" dialog names the program, its copyright holders and its licence.
#include "shell/ui/ProductInformationDialog.h"
#include "shell/ui/ProgramResources.h"

#include <QTest>

using namespace zeblo;

class ProductInformationTest : public QObject {
  Q_OBJECT

private slots:
  void showsTheCopyrightAndTheLicence() {
    std::optional<platform::DialogTemplate> dialogTemplate =
        platform::parseDialogTemplate(ui::loadDialogTemplateText(315));
    QVERIFY(dialogTemplate);
    ui::ProductInformationDialog dialog(*dialogTemplate, nullptr);
    dialog.showModeless();
    QCOMPARE(dialog.windowTitle(), QString("Product information"));
    QCOMPARE(dialog.controlText(310), QString("ZEBLO"));
    QCOMPARE(dialog.controlText(313), QString("Copyright (C) 2026 ZEBLO developers"));
    QCOMPARE(dialog.controlText(314), QString("GNU General Public License, version 3 or later"));
    // The texts lie below the picture and above the OK button.
    for (int id : {313, 314}) {
      QVERIFY(dialog.control(id)->geometry().top() >= dialog.control(302)->geometry().bottom());
      QVERIFY(dialog.control(id)->geometry().bottom() <= dialog.control(316)->geometry().top());
    }
  }
};

QTEST_MAIN(ProductInformationTest)
#include "tst_productinformation.moc"
