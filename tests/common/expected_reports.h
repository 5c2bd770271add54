#pragma once

// Reports the calculation must produce, shared by the core's and the headless
// tool's tests.

#include <string>
#include <vector>

namespace tavrolen::test {

// The report of the window's start values.
inline const std::vector<std::string> kStartReport = {
    "Периметр ограждающих конструкций: 30 м",
    "Площадь стен: 90 м2",
    "",
    "Общая площадь стен: 90 м2",
    "",
    "Размер блока: 0.39х0.19х0.188 м",  // the letter between the sizes is Cyrillic
    "Толщина стен: 0.5 бл.",
    "Толщина раствора в кладке: 0.01 м",
    "",
    "Общее количество блоков: 1138 шт",
    "Общий вес блоков: 10242 кг",
    "Общий объем блоков: 15.853 м3",
    "Количество блоков в 1 м3: 72 шт",
    "Вес 1 м3 блоков: 648 кг",
    "Общая цена блоков: 0 р",
    "",
    "Общее количество раствора: 1.25 м3",
    "Общий вес раствора: 2374.528 кг",
    "",
    "Общий вес: 12616.528 кг",
    "",
    "Толщина стены: 190 мм",
    "Количество рядов с учетом швов: 15 шт",
    "Количество кладочной сетки: 75.76 м",
    "Оптимальная высота стен: 2970 мм",
    "Нагрузка на фундамент от стен: 0.221 кг/см2",
    "",
};

// The first block for a house with every kind of opening: a 7 x 8 m building
// with 3 m walls, two gables 8 m wide and 2,5 m high, five 1.90 x 1.15 m
// windows and two 2 x 0.8 m doors.
inline const std::vector<std::string> kGablesWindowsAndDoorsEnvelope = {
    "Периметр ограждающих конструкций: 30 м",
    "Площадь стен: 90 м2",
    "",
    "Фронтоны: 2 шт",
    "Площадь фронтона: 10 м2",
    "Общая площадь фронтонов: 20 м2",
    "",
    "Окна: 5 шт",
    "Площадь окна: 2.18 м2",
    "Общая площадь окон: 10.92 м2",
    "",
    "Двери: 2 шт",
    "Площадь двери: 1.6 м2",
    "Общая площадь дверей: 3.2 м2",
    "",
    "Общая площадь стен: 95.88 м2",
    "",
};

}  // namespace tavrolen::test
