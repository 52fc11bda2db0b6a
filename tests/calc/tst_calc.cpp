#include <QTest>
class TestCalc : public QObject { Q_OBJECT };
QTEST_MAIN(TestCalc)
#include "tst_calc.moc"
