// The least that any Qt program takes to show a Chinese word.

#include "bench/first_paint.h"

#include <QApplication>
#include <QDialog>
#include <QLabel>

int main(int argc, char** argv)
{
    const QApplication application(argc, argv);
    const bench::ExitAfterFirstPaint exit;
    QDialog dialog;
    const QLabel label("图书管理系统", &dialog);
    return dialog.exec();
}
