// The least a Qt command-line program does: start a QCoreApplication and end. The
// measure zerwinta-cli's start-up is compared with.

#include <QCoreApplication>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    return 0;
}
