#include <QTest>
class TestHolidays : public QObject { Q_OBJECT };
QTEST_MAIN(TestHolidays)
#include "tst_holidays.moc"
