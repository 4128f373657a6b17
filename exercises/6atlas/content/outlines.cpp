#include "outlines.h"

#include <stdexcept>

namespace atlas::outlines {
namespace {

using Line = std::vector<LonLat>;

/// The palette position of the sea within a map's frame: not the background, so that the map's edges are found at
/// its frame.
constexpr int sea = 11;

Line join(std::initializer_list<Line> parts) {
    Line all;
    for (const Line& part : parts) all.insert(all.end(), part.begin(), part.end());
    return all;
}

Line reversed(Line line) {
    return {line.rbegin(), line.rend()};
}

// Europe's coast from Tarifa up the Atlantic, round the Baltic and up Norway to the top edge of the regional map.
const Line atlanticCoast = {
    {-5.6, 36.0}, {-6.3, 36.5}, {-7.4, 37.2}, {-8.9, 37.0}, {-8.8, 38.5}, {-9.5, 38.8}, {-8.9, 40.2}, {-8.7, 41.5},
    {-9.3, 43.0}, {-8.0, 43.7}, {-5.8, 43.6}, {-3.8, 43.5}, {-1.8, 43.4}, {-1.2, 44.6}, {-1.2, 46.2}, {-2.2, 47.2},
    {-4.5, 47.8}, {-4.8, 48.4}, {-3.5, 48.8}, {-1.6, 48.6}, {-1.9, 49.7}, {-1.2, 49.4}, {0.1, 49.5},  {1.6, 50.2},
    {1.9, 51.0},  {3.2, 51.3},  {4.1, 52.0},  {4.7, 53.0},  {6.0, 53.4},  {7.2, 53.5},  {8.5, 53.6},  {8.9, 54.0},
    {8.6, 55.5},  {8.1, 56.6},  {10.5, 57.7}, {10.2, 56.2}, {9.8, 55.0},  {10.1, 54.4}, {11.0, 54.0}, {12.1, 54.2},
    {14.3, 53.9}, {16.0, 54.3}, {17.5, 54.8}, {18.6, 54.4}, {19.9, 54.6}, {21.1, 55.7}, {21.0, 56.5}, {21.6, 57.5},
    {22.6, 57.7}, {24.1, 57.0}, {23.5, 59.0}, {24.7, 59.4}, {28.0, 59.5}, {30.2, 59.9}, {28.7, 60.6}, {25.0, 60.2},
    {22.9, 59.8}, {21.4, 60.8}, {21.6, 63.1}, {25.5, 65.0}, {24.2, 65.8}, {22.1, 65.6}, {21.0, 64.7}, {20.3, 63.8},
    {17.3, 62.4}, {17.2, 61.0}, {18.7, 60.1}, {18.1, 59.3}, {16.9, 58.4}, {16.4, 56.7}, {14.6, 56.1}, {12.9, 55.4},
    {12.7, 56.0}, {11.9, 57.7}, {11.2, 59.0}, {10.7, 59.9}, {10.0, 59.0}, {8.0, 58.1},  {6.6, 58.1},  {5.6, 59.0},
    {5.3, 60.4},  {5.0, 61.9},  {6.2, 62.5},  {8.0, 63.1},  {10.4, 63.4}, {9.6, 64.0},  {11.2, 64.9}, {12.4, 66.0},
    {14.4, 67.3}, {15.6, 68.4}};
// Beyond the regional map: the Arctic coast to the north end of the Urals.
const Line arcticCoast = {{16.5, 68.8}, {18.9, 69.7}, {22.0, 70.3}, {25.8, 71.1}, {28.5, 70.9}, {31.0, 70.3},
                          {33.1, 69.0}, {36.5, 69.1}, {41.0, 67.8}, {44.2, 68.3}, {53.0, 68.8}, {58.5, 68.9}};
// Europe's eastern border, from the north end of the Urals to the Caspian Sea and along the Caucasus.
const Line uralBorder = {{65.0, 69.0}, {60.0, 65.0}, {59.0, 61.0}, {59.5, 57.0}, {59.0, 54.0},
                         {58.0, 51.5}, {55.0, 51.0}, {51.5, 51.2}, {51.8, 47.0}, {49.0, 46.4},
                         {47.6, 45.6}, {47.5, 43.0}, {44.5, 42.7}, {41.6, 41.6}};
const Line blackSeaEast = {{39.7, 43.6}, {37.8, 44.7}, {38.3, 46.0}, {39.2, 47.2}};
// From the Sea of Azov along the Black Sea and the Mediterranean back to Tarifa.
const Line southCoast = {
    {37.5, 47.1}, {35.3, 46.3}, {36.4, 45.4}, {35.0, 45.0}, {33.5, 44.5}, {32.5, 45.3}, {31.5, 46.6}, {30.7, 46.5},
    {29.7, 45.3}, {28.6, 44.2}, {28.0, 43.2}, {27.9, 42.0}, {29.0, 41.2}, {28.0, 41.0}, {26.2, 40.6}, {24.0, 40.7},
    {23.0, 40.6}, {22.6, 40.0}, {23.3, 39.2}, {24.0, 38.2}, {23.2, 37.9}, {22.9, 36.4}, {21.7, 36.8}, {21.1, 37.8},
    {21.3, 38.4}, {20.7, 38.9}, {20.0, 39.6}, {19.4, 40.3}, {19.4, 41.8}, {18.0, 42.6}, {16.4, 43.5}, {15.2, 44.2},
    {14.3, 45.3}, {13.8, 45.6}, {12.3, 45.4}, {12.4, 44.5}, {13.6, 43.6}, {14.5, 42.2}, {16.0, 41.5}, {17.0, 41.1},
    {18.5, 40.1}, {17.2, 40.5}, {16.6, 39.4}, {17.1, 39.0}, {16.5, 38.4}, {15.6, 38.0}, {15.8, 38.9}, {15.6, 40.1},
    {14.3, 40.8}, {12.5, 41.6}, {11.0, 42.5}, {10.3, 43.5}, {8.9, 44.4},  {7.3, 43.7},  {5.4, 43.3},  {4.5, 43.4},
    {3.1, 43.1},  {3.2, 42.3},  {2.2, 41.4},  {0.9, 41.0},  {-0.3, 39.5}, {0.2, 38.7},  {-0.7, 37.6}, {-2.2, 36.7},
    {-4.4, 36.7}};

const Line greatBritain = {{-5.7, 50.0}, {-3.0, 50.6}, {1.4, 51.1},  {0.9, 51.6},  {1.7, 52.5},  {0.3, 53.1},
                           {0.1, 53.6},  {-1.2, 54.6}, {-1.6, 55.6}, {-2.9, 56.5}, {-1.8, 57.5}, {-3.0, 58.6},
                           {-5.0, 58.6}, {-5.7, 57.0}, {-5.6, 56.0}, {-4.9, 54.6}, {-3.0, 54.9}, {-3.4, 54.4},
                           {-3.0, 53.5}, {-4.6, 53.3}, {-4.0, 52.5}, {-5.3, 51.9}, {-3.2, 51.4}, {-4.5, 51.0}};
const Line ireland = {{-6.2, 53.3}, {-6.0, 54.6},  {-7.3, 55.4}, {-8.5, 54.5}, {-10.0, 54.2},
                      {-9.0, 53.2}, {-10.4, 52.1}, {-9.8, 51.6}, {-8.5, 51.6}, {-6.4, 52.2}};
const Line iceland = {{-24.0, 65.5}, {-22.0, 66.4}, {-16.0, 66.5}, {-13.6, 65.2},
                      {-15.0, 64.2}, {-18.0, 63.4}, {-22.0, 63.8}};
const Line corsica = {{9.4, 43.0}, {9.6, 42.2}, {9.2, 41.4}, {8.6, 41.9}, {8.6, 42.6}};
const Line sardinia = {{9.3, 41.2}, {9.8, 40.5}, {9.6, 39.2}, {8.9, 38.9}, {8.4, 39.2}, {8.4, 40.6}};
const Line sicily = {{12.4, 38.1}, {15.6, 38.3}, {15.1, 36.7}, {12.6, 37.6}};

// Africa's coast from Tangier eastwards along the Mediterranean, round the Cape and back up the Atlantic.
const Line africaCoast = {
    {-5.3, 35.9},  {-2.9, 35.3},  {-1.0, 35.7},  {0.1, 35.9},   {3.0, 36.8},   {6.6, 37.1},   {9.8, 37.3},
    {11.1, 36.9},  {10.5, 35.8},  {10.2, 34.3},  {11.1, 33.2},  {13.2, 32.9},  {15.1, 32.4},  {17.0, 31.0},
    {19.0, 30.3},  {20.1, 32.1},  {22.0, 32.9},  {23.9, 32.1},  {25.2, 31.6},  {27.2, 31.3},  {29.9, 31.2},
    {32.3, 31.3},  {32.6, 29.9},  {33.8, 27.2},  {35.6, 23.9},  {37.2, 21.0},  {38.4, 18.3},  {39.7, 15.6},
    {41.7, 13.2},  {43.1, 11.6},  {44.0, 10.4},  {47.5, 11.2},  {51.2, 11.8},  {51.0, 10.4},  {49.5, 7.0},
    {48.0, 4.5},   {45.3, 2.0},   {43.0, 0.0},   {41.6, -1.7},  {39.7, -4.1},  {39.3, -6.8},  {40.1, -10.3},
    {40.6, -14.5}, {36.9, -17.9}, {35.3, -22.0}, {35.5, -24.0}, {32.6, -25.9}, {32.4, -28.6}, {30.9, -30.0},
    {27.9, -33.0}, {25.6, -33.9}, {22.0, -34.1}, {20.0, -34.8}, {18.4, -34.4}, {18.0, -32.5}, {17.1, -29.7},
    {15.1, -26.6}, {14.5, -22.9}, {13.0, -20.0}, {11.8, -17.3}, {12.4, -13.5}, {13.2, -8.8},  {12.3, -6.0},
    {11.8, -4.8},  {9.3, -1.5},   {9.4, 0.4},    {9.7, 4.0},    {8.5, 4.5},    {6.1, 4.3},    {4.5, 6.3},
    {3.4, 6.4},    {1.2, 6.1},    {0.0, 5.6},    {-2.0, 4.8},   {-4.0, 5.3},   {-7.5, 4.4},   {-10.8, 6.3},
    {-13.2, 8.5},  {-15.0, 10.8}, {-16.8, 12.5}, {-17.5, 14.7}, {-16.5, 16.5}, {-16.0, 18.1}, {-16.5, 19.5},
    {-17.0, 21.0}, {-14.9, 24.0}, {-13.0, 27.6}, {-9.8, 29.8},  {-9.6, 30.4},  {-9.8, 31.5},  {-7.6, 33.6},
    {-6.8, 34.0},  {-5.9, 35.8}};
const Line madagascar = {{49.3, -12.0}, {50.5, -15.3}, {49.6, -17.7}, {48.3, -21.2}, {47.1, -24.9}, {45.2, -25.5},
                         {43.7, -23.5}, {43.3, -21.8}, {44.4, -19.9}, {44.0, -17.0}, {46.3, -15.6}, {48.0, -13.6}};

// Asia's coast from Batumi round Anatolia and the Levant to Suez, then round Arabia to the Persian Gulf.
const Line anatoliaAndLevant = {{39.7, 41.0}, {38.4, 40.9}, {36.3, 41.3}, {35.1, 42.0}, {33.4, 42.0}, {31.4, 41.1},
                                {29.1, 41.1}, {29.0, 40.9}, {27.5, 40.4}, {26.4, 40.1}, {26.1, 39.5}, {27.2, 38.4},
                                {27.4, 37.0}, {29.1, 36.6}, {30.7, 36.9}, {32.8, 36.1}, {34.6, 36.8}, {36.2, 36.6},
                                {35.8, 35.9}, {35.5, 33.9}, {34.8, 32.1}, {34.4, 31.5}, {32.3, 31.3}};
const Line redSeaToGulf = {{32.6, 29.9}, {34.3, 27.8}, {34.9, 29.5}, {35.1, 28.1}, {36.6, 26.0},
                           {38.0, 24.0}, {39.2, 21.5}, {40.5, 19.5}, {42.7, 15.5}, {43.4, 12.7},
                           {45.0, 12.8}, {49.0, 14.5}, {52.2, 15.6}};
const Line arabiaEast = {{55.3, 17.3}, {57.8, 19.0}, {58.5, 20.5}, {59.8, 22.4}, {58.6, 23.6},
                         {56.3, 24.9}, {56.1, 26.2}, {55.3, 25.3}, {54.4, 24.4}};
const Line gulfWest = {{52.5, 24.2}, {51.6, 25.0}, {51.2, 26.1}, {50.2, 26.3}, {49.6, 27.0},
                       {48.0, 29.3}, {48.5, 29.9}, {50.8, 28.9}, {51.4, 27.9}};

const Line northAmerica = {
    {-166.0, 68.9}, {-156.8, 71.3}, {-141.0, 69.6}, {-125.0, 69.5}, {-110.0, 68.0}, {-95.0, 68.5},  {-86.0, 68.0},
    {-82.0, 66.5},  {-90.0, 64.0},  {-94.5, 59.0},  {-92.0, 57.0},  {-82.5, 55.0},  {-79.5, 51.5},  {-77.0, 55.5},
    {-77.5, 60.0},  {-78.0, 62.4},  {-72.0, 61.5},  {-65.0, 60.3},  {-61.5, 56.0},  {-55.7, 52.1},  {-57.0, 51.5},
    {-66.0, 50.2},  {-64.3, 48.8},  {-60.0, 45.6},  {-65.7, 43.5},  {-70.2, 43.6},  {-70.0, 41.8},  {-74.0, 40.6},
    {-75.5, 38.5},  {-76.3, 36.9},  {-75.5, 35.2},  {-79.0, 33.7},  {-81.4, 30.3},  {-80.1, 26.3},  {-80.5, 25.2},
    {-81.8, 26.5},  {-82.7, 28.0},  {-84.0, 30.0},  {-86.0, 30.4},  {-89.3, 29.1},  {-94.0, 29.7},  {-97.2, 27.8},
    {-97.4, 25.9},  {-97.8, 22.2},  {-96.1, 19.2},  {-94.5, 18.1},  {-91.0, 18.7},  {-90.4, 21.0},  {-87.0, 21.5},
    {-87.5, 18.5},  {-88.3, 15.7},  {-83.2, 15.0},  {-83.6, 11.0},  {-81.5, 9.0},   {-79.5, 9.4},   {-77.4, 8.0},
    {-78.0, 7.2},   {-80.0, 7.5},   {-83.0, 8.3},   {-85.7, 10.0},  {-87.5, 13.0},  {-91.5, 14.0},  {-94.8, 16.2},
    {-96.5, 15.7},  {-99.9, 16.8},  {-105.6, 20.4}, {-105.6, 22.9}, {-108.5, 25.5}, {-110.9, 27.9}, {-114.7, 31.6},
    {-112.2, 27.5}, {-110.3, 24.2}, {-109.9, 22.9}, {-112.1, 24.8}, {-114.1, 28.0}, {-116.6, 31.8}, {-117.1, 32.7},
    {-118.4, 34.0}, {-120.6, 34.6}, {-122.5, 37.7}, {-124.2, 40.4}, {-124.1, 46.9}, {-124.7, 48.4}, {-123.0, 49.0},
    {-127.5, 50.8}, {-130.3, 54.3}, {-134.0, 57.5}, {-137.5, 58.9}, {-145.8, 60.5}, {-151.5, 59.4}, {-154.0, 57.5},
    {-158.5, 56.0}, {-162.5, 55.0}, {-164.0, 54.7}, {-158.0, 58.7}, {-162.0, 59.5}, {-165.0, 60.8}, {-164.5, 63.0},
    {-161.0, 64.5}, {-166.0, 65.6}, {-163.0, 66.5}};
const Line southAmerica = {
    {-77.4, 8.0},   {-75.5, 10.5},  {-71.6, 12.4},  {-68.0, 10.5},  {-62.0, 10.7},  {-60.5, 8.5},   {-57.2, 6.0},
    {-52.3, 4.9},   {-50.0, 1.7},   {-48.5, -1.4},  {-44.3, -2.5},  {-38.5, -3.7},  {-35.2, -5.8},  {-34.9, -8.0},
    {-38.5, -13.0}, {-39.1, -17.8}, {-40.3, -20.3}, {-43.2, -22.9}, {-46.3, -24.0}, {-48.6, -26.9}, {-48.8, -28.5},
    {-51.1, -30.9}, {-53.4, -33.7}, {-56.2, -34.9}, {-58.4, -34.6}, {-57.5, -38.0}, {-62.3, -38.8}, {-65.0, -42.0},
    {-65.2, -45.0}, {-67.7, -46.5}, {-65.8, -47.8}, {-68.4, -50.2}, {-68.4, -52.4}, {-65.5, -54.8}, {-67.5, -55.6},
    {-71.0, -54.5}, {-74.5, -52.5}, {-75.5, -48.5}, {-74.0, -43.5}, {-73.5, -41.5}, {-73.1, -36.8}, {-71.6, -33.0},
    {-71.3, -29.9}, {-70.4, -23.6}, {-70.3, -18.5}, {-76.2, -13.5}, {-77.1, -12.0}, {-79.0, -8.0},  {-81.3, -4.7},
    {-80.1, -2.2},  {-80.5, 0.0},   {-78.9, 1.8},   {-77.5, 4.0},   {-78.0, 7.2}};
// Asia from the Urals east along the Arctic and down the Pacific to the Malay Peninsula, India and Iran.
const Line asiaArcticPacific = {
    {70.0, 73.5},  {80.0, 73.5},  {87.0, 75.0},  {95.0, 76.0},  {104.3, 77.7}, {112.0, 74.0}, {124.0, 73.0},
    {129.0, 71.5}, {139.0, 71.5}, {150.0, 71.5}, {160.0, 69.7}, {170.0, 70.0}, {180.0, 69.0}, {184.0, 67.0},
    {189.5, 66.0}, {186.0, 64.5}, {182.0, 65.0}, {178.0, 64.5}, {179.0, 62.5}, {174.0, 61.8}, {170.0, 60.0},
    {164.0, 59.9}, {163.0, 57.8}, {162.0, 56.5}, {160.0, 53.0}, {156.7, 51.0}, {155.5, 54.0}, {156.0, 57.5},
    {158.0, 60.5}, {155.0, 59.3}, {151.0, 59.6}, {143.0, 59.3}, {138.0, 56.5}, {137.0, 54.0}, {141.0, 52.0},
    {140.5, 48.5}, {138.0, 46.0}, {135.5, 43.5}, {131.9, 43.1}, {129.7, 41.0}, {129.4, 36.0}, {129.0, 35.1},
    {126.3, 34.5}, {126.6, 37.5}, {124.6, 39.6}, {121.6, 40.9}, {119.5, 39.9}, {117.7, 39.0}, {118.8, 37.5},
    {120.7, 37.8}, {122.6, 37.4}, {120.3, 36.1}, {119.3, 34.6}, {120.8, 32.0}, {121.9, 31.0}, {121.9, 29.9},
    {120.6, 27.9}, {119.3, 26.1}, {118.1, 24.5}, {116.6, 23.4}, {114.2, 22.3}, {112.0, 21.8}, {110.2, 20.3},
    {109.7, 21.5}, {108.0, 21.5}, {106.7, 20.7}, {105.8, 19.0}, {106.6, 17.5}, {108.2, 16.1}, {109.2, 13.8},
    {109.2, 12.2}, {108.0, 10.9}, {106.8, 10.4}, {104.8, 8.6},  {105.0, 9.9},  {103.0, 11.5}, {102.3, 12.2},
    {100.9, 13.4}, {99.9, 12.5},  {99.2, 10.5},  {100.6, 7.2},  {102.2, 6.2},  {103.3, 3.8},  {104.2, 1.4},
    {103.4, 1.3},  {101.4, 2.8},  {100.3, 5.4},  {98.3, 8.0},   {98.6, 10.0},  {98.2, 13.0},  {97.6, 16.5},
    {94.3, 16.0},  {94.4, 18.8},  {92.9, 20.6},  {91.8, 22.3},  {90.5, 22.2},  {89.0, 21.7},  {88.2, 21.7},
    {86.9, 20.7},  {85.8, 19.8},  {84.0, 18.2},  {82.3, 16.9},  {80.3, 15.2},  {80.3, 13.1},  {79.8, 11.0},
    {79.3, 9.3},   {77.5, 8.1},   {76.3, 9.9},   {74.9, 12.9},  {73.8, 15.5},  {72.8, 19.0},  {72.8, 21.2},
    {72.2, 21.8},  {70.0, 20.9},  {69.0, 22.3},  {70.4, 23.0},  {68.4, 23.6},  {67.0, 24.9},  {64.5, 25.2},
    {61.6, 25.2},  {57.3, 25.8},  {56.3, 27.2},  {54.0, 26.6}};
const Line caspian = {{47.5, 43.0}, {47.6, 45.6}, {49.0, 46.4}, {51.8, 47.0}, {53.2, 46.6}, {53.0, 45.3},
                      {50.3, 44.6}, {51.3, 43.2}, {52.7, 42.0}, {53.0, 40.0}, {53.9, 38.9}, {53.9, 37.3},
                      {51.8, 36.7}, {50.0, 37.4}, {48.9, 38.4}, {49.5, 40.0}, {49.9, 40.4}, {48.6, 41.8}};
const Line japan = {{130.2, 31.2}, {131.7, 31.5}, {132.0, 33.5}, {134.8, 33.8}, {135.8, 33.5}, {137.0, 34.6},
                    {138.8, 34.6}, {140.8, 35.7}, {141.0, 38.3}, {142.0, 39.5}, {141.4, 41.4}, {143.2, 42.0},
                    {145.5, 43.3}, {144.5, 44.0}, {141.9, 45.4}, {141.3, 43.2}, {140.0, 41.4}, {139.8, 39.9},
                    {139.0, 37.9}, {136.8, 37.3}, {136.0, 35.7}, {133.0, 35.5}, {131.0, 34.4}, {129.7, 33.2}};
const Line sriLanka = {{79.9, 6.0}, {81.8, 7.5}, {80.2, 9.8}, {79.8, 8.0}};
const Line sumatra = {{95.3, 5.6},   {97.5, 5.2},   {100.4, 2.2},  {103.8, -1.0}, {106.0, -3.2},
                      {105.8, -5.8}, {104.5, -5.9}, {101.0, -2.5}, {98.6, 1.7},   {95.8, 3.2}};
const Line java = {{105.2, -6.8}, {106.8, -6.1}, {110.4, -6.9}, {112.7, -7.2},
                   {114.4, -7.8}, {114.6, -8.7}, {110.0, -8.2}, {106.5, -7.4}};
const Line borneo = {{109.6, 2.0},  {113.0, 3.2},  {115.5, 5.0},  {117.0, 7.0},  {119.2, 5.3},  {117.5, 0.5},
                     {116.5, -2.5}, {116.0, -3.8}, {114.5, -3.5}, {111.0, -3.0}, {110.0, -1.5}, {109.0, 0.0}};
const Line newGuinea = {{131.0, -1.3}, {135.0, -3.3},  {138.0, -1.6}, {141.0, -2.6}, {145.8, -5.0},
                        {147.5, -6.5}, {150.5, -10.5}, {146.0, -8.5}, {143.5, -9.0}, {141.0, -9.1},
                        {138.0, -8.4}, {137.5, -5.5},  {133.0, -4.0}};
const Line newZealandNorth = {{172.7, -34.4}, {175.0, -36.5}, {178.5, -37.6}, {177.0, -39.3},
                              {174.8, -41.3}, {174.6, -39.8}, {173.8, -39.2}, {174.5, -37.0}};
const Line newZealandSouth = {{172.7, -40.5}, {174.3, -41.7}, {173.0, -43.5}, {171.2, -44.4}, {170.6, -45.9},
                              {168.3, -46.6}, {166.5, -45.8}, {168.0, -44.0}, {170.5, -42.8}, {172.1, -41.0}};
const Line greenland = {{-73.0, 78.3}, {-60.0, 82.0}, {-40.0, 83.0}, {-20.0, 82.0}, {-18.0, 77.0},
                        {-22.0, 72.0}, {-27.0, 68.5}, {-40.0, 65.0}, {-43.5, 60.0}, {-50.0, 62.0},
                        {-53.5, 66.0}, {-55.0, 70.5}, {-58.5, 75.5}, {-68.0, 76.5}};
const Line baffin = {{-62.0, 66.5}, {-65.0, 62.9}, {-71.0, 62.5}, {-74.0, 64.5},
                     {-80.0, 69.5}, {-78.0, 72.5}, {-72.0, 71.0}, {-67.0, 69.5}};
const Line cuba = {{-84.9, 21.9}, {-82.0, 23.1}, {-80.0, 23.2}, {-77.0, 21.8},
                   {-74.1, 20.2}, {-77.7, 19.7}, {-80.0, 21.4}, {-82.8, 21.8}};

// Australia's coast, cut into the stretches between the state borders.
const Line ntCoast = {{129.0, -14.9}, {130.8, -12.4}, {132.6, -11.3}, {136.8, -12.3},
                      {135.9, -13.7}, {135.5, -15.0}, {137.0, -15.9}, {138.0, -16.8}};
const Line qldCoast = {{139.5, -17.5}, {140.8, -17.4}, {141.6, -15.0}, {141.6, -12.6},  {142.5, -10.7},
                       {143.5, -12.5}, {144.5, -14.3}, {145.8, -16.9}, {146.8, -19.3},  {149.2, -21.1},
                       {150.5, -23.4}, {152.9, -25.3}, {153.4, -27.3}, {153.55, -28.17}};
const Line nswCoast = {{153.6, -28.6}, {152.9, -31.4}, {151.2, -33.9}, {150.8, -34.9}, {150.1, -36.3}, {149.98, -37.5}};
const Line vicCoast = {{147.8, -37.9}, {146.3, -39.1}, {144.6, -38.3}, {143.5, -38.8}, {141.6, -38.4}, {141.0, -38.05}};
const Line saCoast = {{140.0, -37.5}, {138.9, -35.6}, {138.1, -35.6}, {138.5, -34.9}, {137.8, -32.5}, {137.0, -35.2},
                      {135.9, -34.7}, {134.2, -32.9}, {133.7, -32.1}, {131.2, -31.5}, {129.0, -31.7}};
const Line waCoast = {{126.9, -32.3}, {123.9, -33.9}, {121.9, -33.9}, {118.0, -35.0}, {115.1, -34.3},
                      {115.7, -33.3}, {115.8, -32.0}, {114.6, -28.8}, {113.2, -26.0}, {113.6, -24.0},
                      {114.2, -21.9}, {116.7, -20.7}, {118.6, -20.3}, {121.0, -19.5}, {122.2, -18.0},
                      {123.6, -16.2}, {125.0, -15.0}, {126.6, -13.9}, {128.1, -15.5}};
const Line tasmania = {{144.7, -40.7}, {148.3, -40.9}, {148.3, -42.1}, {147.9, -43.2},
                       {146.8, -43.6}, {145.3, -42.2}, {144.6, -41.0}};
const Line murray = {{141.0, -34.0}, {142.4, -34.6}, {144.5, -35.7}, {147.0, -36.0}};

Line australiaCoast() {
    return join({ntCoast, qldCoast, nswCoast, vicCoast, saCoast, waCoast});
}

Place city(LonLat at, std::string usa, std::string d, std::string countryUsa, std::string countryD, std::string whatUsa,
           std::string whatD, std::string regionUsa, std::string regionD) {
    return {.at = at,
            .nameUsa = std::move(usa),
            .nameD = std::move(d),
            .labelUsa = std::move(countryUsa),
            .labelD = std::move(countryD),
            .text2Usa = std::move(whatUsa),
            .text2D = std::move(whatD),
            .text3Usa = std::move(regionUsa),
            .text3D = std::move(regionD)};
}

Place capital(LonLat at, std::string usa, std::string d, std::string countryUsa, std::string countryD,
              std::string regionUsa, std::string regionD) {
    return city(at, std::move(usa), std::move(d), std::move(countryUsa), std::move(countryD), "capital", "Hauptstadt",
                std::move(regionUsa), std::move(regionD));
}

}  // namespace

std::vector<Ring> worldLand() {
    return {
        {"Europe", join({atlanticCoast, arcticCoast, uralBorder, blackSeaEast, southCoast})},
        {"Asia", join({reversed(uralBorder), asiaArcticPacific, reversed(gulfWest), reversed(arabiaEast),
                       reversed(redSeaToGulf), reversed(anatoliaAndLevant)})},
        {"Caspian", caspian},
        {"Africa", africaCoast},
        {"North America", northAmerica},
        {"South America", southAmerica},
        {"Australia", australiaCoast()},
        {"Great Britain", greatBritain},
        {"Ireland", ireland},
        {"Iceland", iceland},
        {"Japan", japan},
        {"Sri Lanka", sriLanka},
        {"Madagascar", madagascar},
        {"Sumatra", sumatra},
        {"Java", java},
        {"Borneo", borneo},
        {"New Guinea", newGuinea},
        {"New Zealand North", newZealandNorth},
        {"New Zealand South", newZealandSouth},
        {"Greenland", greenland},
        {"Baffin", baffin},
        {"Cuba", cuba},
    };
}

std::vector<Area> worldAreas() {
    return {
        {"Europe", {15.0, 50.0}, 10},
        {"Asia", {95.0, 55.0}, 3},
        // The Malay Peninsula, which its narrow neck shuts off from the rest of Asia on small screens.
        {"Asia", {99.2, 8.4}, 3},
        {"Africa", {20.0, 5.0}, 3},
        {"North America", {-100.0, 50.0}, 10},
        {"South America", {-60.0, -10.0}, 3},
        {"Australia", {134.0, -25.0}, 10},
        {"Great Britain", {-1.5, 52.5}, 10},
        {"Ireland", {-8.0, 53.0}, 10},
        {"Iceland", {-19.0, 65.0}, 10},
        {"Japan", {138.5, 36.0}, 3},
        {"Sri Lanka", {80.6, 7.6}, 3},
        {"Madagascar", {46.5, -19.5}, 3},
        {"Sumatra", {101.5, 0.0}, 3},
        {"Java", {109.9, -7.5}, 3},
        {"Borneo", {114.0, 1.0}, 3},
        {"New Guinea", {142.0, -5.5}, 10},
        {"New Zealand North", {175.5, -38.5}, 10},
        {"New Zealand South", {170.5, -44.0}, 10},
        {"Greenland", {-42.0, 74.0}, 10},
        {"Baffin", {-70.0, 67.5}, 10},
        {"Cuba", {-79.1, 21.9}, 10},
        {"Caspian", {51.0, 42.0}, sea},
        {"", {-30.0, 30.0}, sea},
        {"", {-140.0, 10.0}, sea},
        {"", {170.0, -30.0}, sea},
        {"", {80.0, -20.0}, sea},
        {"", {18.0, 34.5}, sea},
        {"", {34.0, 43.3}, sea},
        {"", {19.0, 57.5}, sea},
        {"", {38.4, 20.4}, sea},
        // Gulfs that the coarse coasts shut off from the open sea on small screens.
        {"", {51.0, 27.0}, sea},
        {"", {15.5, 43.0}, sea},
        {"", {26.0, 59.9}, sea},
        {"", {101.5, 10.0}, sea},
    };
}

std::vector<Place> worldCities() {
    return {
        city({-74.0, 40.7}, "New York", "New York", "USA", "USA", "largest city", "größte Stadt", "North America",
             "Nordamerika"),
        city({-118.2, 34.1}, "Los Angeles", "Los Angeles", "USA", "USA", "port city", "Hafenstadt", "North America",
             "Nordamerika"),
        capital({-77.0, 38.9}, "Washington", "Washington", "USA", "USA", "North America", "Nordamerika"),
        capital({-75.7, 45.4}, "Ottawa", "Ottawa", "Canada", "Kanada", "North America", "Nordamerika"),
        capital({-99.1, 19.4}, "Mexico City", "Mexiko-Stadt", "Mexico", "Mexiko", "North America", "Nordamerika"),
        capital({-82.4, 23.1}, "Havana", "Havanna", "Cuba", "Kuba", "Caribbean", "Karibik"),
        city({-43.2, -22.9}, "Rio de Janeiro", "Rio de Janeiro", "Brazil", "Brasilien", "port city", "Hafenstadt",
             "South America", "Südamerika"),
        capital({-58.4, -34.6}, "Buenos Aires", "Buenos Aires", "Argentina", "Argentinien", "South America",
                "Südamerika"),
        capital({-77.0, -12.0}, "Lima", "Lima", "Peru", "Peru", "South America", "Südamerika"),
        capital({-74.1, 4.7}, "Bogota", "Bogotá", "Colombia", "Kolumbien", "South America", "Südamerika"),
        capital({-0.1, 51.5}, "London", "London", "United Kingdom", "Großbritannien", "Europe", "Europa"),
        capital({2.35, 48.9}, "Paris", "Paris", "France", "Frankreich", "Europe", "Europa"),
        capital({13.4, 52.5}, "Berlin", "Berlin", "Germany", "Deutschland", "Europe", "Europa"),
        capital({12.5, 41.9}, "Rome", "Rom", "Italy", "Italien", "Europe", "Europa"),
        capital({-3.7, 40.4}, "Madrid", "Madrid", "Spain", "Spanien", "Europe", "Europa"),
        capital({37.6, 55.8}, "Moscow", "Moskau", "Russia", "Russland", "Europe", "Europa"),
        city({29.0, 41.0}, "Istanbul", "Istanbul", "Turkey", "Türkei", "largest city", "größte Stadt",
             "Europe and Asia", "Europa und Asien"),
        capital({31.2, 30.0}, "Cairo", "Kairo", "Egypt", "Ägypten", "Africa", "Afrika"),
        city({3.4, 6.5}, "Lagos", "Lagos", "Nigeria", "Nigeria", "largest city", "größte Stadt", "Africa", "Afrika"),
        capital({36.8, -1.3}, "Nairobi", "Nairobi", "Kenya", "Kenia", "Africa", "Afrika"),
        city({28.0, -26.2}, "Johannesburg", "Johannesburg", "South Africa", "Südafrika", "largest city", "größte Stadt",
             "Africa", "Afrika"),
        city({55.3, 25.3}, "Dubai", "Dubai", "United Arab Emirates", "Vereinigte Arabische Emirate", "port city",
             "Hafenstadt", "Asia", "Asien"),
        capital({77.2, 28.6}, "Delhi", "Delhi", "India", "Indien", "Asia", "Asien"),
        city({72.8, 19.1}, "Mumbai", "Mumbai", "India", "Indien", "port city", "Hafenstadt", "Asia", "Asien"),
        capital({116.4, 39.9}, "Beijing", "Peking", "China", "China", "Asia", "Asien"),
        city({121.5, 31.2}, "Shanghai", "Shanghai", "China", "China", "port city", "Hafenstadt", "Asia", "Asien"),
        capital({139.7, 35.7}, "Tokyo", "Tokio", "Japan", "Japan", "Asia", "Asien"),
        capital({100.5, 13.8}, "Bangkok", "Bangkok", "Thailand", "Thailand", "Asia", "Asien"),
        capital({106.8, -6.2}, "Jakarta", "Jakarta", "Indonesia", "Indonesien", "Asia", "Asien"),
        city({151.2, -33.9}, "Sydney", "Sydney", "Australia", "Australien", "largest city", "größte Stadt", "Oceania",
             "Ozeanien"),
    };
}

std::vector<Place> worldContinents() {
    const auto continent = [](LonLat at, std::string usa, std::string d, std::string aboutUsa, std::string aboutD,
                              std::vector<LonLat> extra) {
        Place place = city(at, usa, d, usa, d, std::move(aboutUsa), std::move(aboutD), "continent", "Kontinent");
        place.extra = std::move(extra);
        return place;
    };
    return {
        continent({15.0, 50.0}, "Europe", "Europa", "about 10 million km²", "etwa 10 Millionen km²",
                  {{-1.5, 52.5}, {-8.0, 53.0}}),
        continent({95.0, 55.0}, "Asia", "Asien", "about 44 million km²", "etwa 44 Millionen km²",
                  {{138.5, 36.0}, {101.5, 0.0}}),
        continent({20.0, 5.0}, "Africa", "Afrika", "about 30 million km²", "etwa 30 Millionen km²", {{46.5, -19.5}}),
        continent({-100.0, 50.0}, "North America", "Nordamerika", "about 24 million km²", "etwa 24 Millionen km²",
                  {{-70.0, 67.5}, {-79.1, 21.9}}),
        continent({-60.0, -10.0}, "South America", "Südamerika", "about 18 million km²", "etwa 18 Millionen km²", {}),
        continent({134.0, -25.0}, "Australia", "Australien", "about 8.5 million km²", "etwa 8,5 Millionen km²",
                  {{175.5, -38.5}, {170.5, -44.0}}),
        continent({-42.0, 74.0}, "Greenland", "Grönland", "the largest island", "die größte Insel", {}),
    };
}

std::vector<Place> worldIslands() {
    const auto seedOf = [](const std::string& ring) {
        for (const Area& area : worldAreas())
            if (area.ring == ring) return area.seed;
        throw std::runtime_error("no area " + ring);
    };
    const auto island = [&](const std::string& ring, std::string usa, std::string d, std::string partUsa,
                            std::string partD, std::string seaUsa, std::string seaD) {
        return city(seedOf(ring), std::move(usa), std::move(d), std::move(partUsa), std::move(partD), std::move(seaUsa),
                    std::move(seaD), "island", "Insel");
    };
    return {
        island("Greenland", "Greenland", "Grönland", "North America", "Nordamerika", "Atlantic", "Atlantik"),
        island("New Guinea", "New Guinea", "Neuguinea", "Oceania", "Ozeanien", "Pacific", "Pazifik"),
        island("Borneo", "Borneo", "Borneo", "Asia", "Asien", "Pacific", "Pazifik"),
        island("Madagascar", "Madagascar", "Madagaskar", "Africa", "Afrika", "Indian Ocean", "Indischer Ozean"),
        island("Baffin", "Baffin Island", "Baffininsel", "North America", "Nordamerika", "Arctic Ocean",
               "Nordpolarmeer"),
        island("Sumatra", "Sumatra", "Sumatra", "Asia", "Asien", "Indian Ocean", "Indischer Ozean"),
        island("Great Britain", "Great Britain", "Großbritannien", "Europe", "Europa", "Atlantic", "Atlantik"),
        island("Japan", "Japan", "Japan", "Asia", "Asien", "Pacific", "Pazifik"),
        island("Iceland", "Iceland", "Island", "Europe", "Europa", "Atlantic", "Atlantik"),
        island("Cuba", "Cuba", "Kuba", "North America", "Nordamerika", "Caribbean Sea", "Karibisches Meer"),
        island("New Zealand North", "North Island of New Zealand", "Nordinsel Neuseelands", "Oceania", "Ozeanien",
               "Pacific", "Pazifik"),
        island("New Zealand South", "South Island of New Zealand", "Südinsel Neuseelands", "Oceania", "Ozeanien",
               "Pacific", "Pazifik"),
        island("Java", "Java", "Java", "Asia", "Asien", "Indian Ocean", "Indischer Ozean"),
        island("Ireland", "Ireland", "Irland", "Europe", "Europa", "Atlantic", "Atlantik"),
        island("Sri Lanka", "Sri Lanka", "Sri Lanka", "Asia", "Asien", "Indian Ocean", "Indischer Ozean"),
    };
}

std::vector<Ring> europeLand() {
    // Cut at the map's top edge and its east edge.
    const Line frame = {{20.0, 68.4}, {30.0, 68.4}, {37.3, 68.4}, {37.3, 60.0}, {37.3, 52.0}, {37.3, 47.1}};
    const Line anatolia = {{29.1, 41.1}, {31.4, 41.1}, {33.4, 42.0}, {35.1, 42.0}, {36.3, 41.3}, {37.3, 41.1},
                           {37.3, 36.0}, {36.2, 36.6}, {34.6, 36.8}, {32.8, 36.1}, {30.7, 36.9}, {29.1, 36.6},
                           {27.4, 37.0}, {27.2, 38.4}, {26.1, 39.5}, {26.4, 40.1}, {27.5, 40.4}, {29.0, 40.9}};
    return {
        {"Europe", join({atlanticCoast, frame, southCoast})},
        {"Anatolia", anatolia},
        {"Great Britain", greatBritain},
        {"Ireland", ireland},
        {"Iceland", iceland},
        {"Corsica", corsica},
        {"Sardinia", sardinia},
        {"Sicily", sicily},
    };
}

std::vector<Area> europeAreas() {
    return {
        {"Europe", {10.0, 50.0}, 10},  {"Anatolia", {33.0, 39.0}, 3},  {"Great Britain", {-1.5, 52.5}, 10},
        {"Ireland", {-8.0, 53.0}, 10}, {"Iceland", {-19.0, 65.0}, 10}, {"Corsica", {9.1, 42.2}, 10},
        {"Sardinia", {9.0, 40.0}, 10}, {"Sicily", {14.0, 37.6}, 10},   {"", {-15.0, 45.0}, sea},
        {"", {5.0, 39.0}, sea},        {"", {34.0, 43.3}, sea},        {"", {19.0, 57.5}, sea},
        {"", {2.0, 58.0}, sea},
    };
}

std::vector<Ring> europeRivers() {
    return {
        {"Rhine",
         {{4.1, 51.9}, {6.1, 51.8}, {6.9, 50.9}, {7.6, 50.4}, {8.3, 49.9}, {8.4, 49.0}, {7.6, 47.6}, {9.5, 47.5}}},
        {"Danube",
         {{8.5, 48.0},
          {10.0, 48.4},
          {12.1, 49.0},
          {13.5, 48.6},
          {16.4, 48.2},
          {19.0, 47.8},
          {19.0, 47.5},
          {18.9, 45.5},
          {20.5, 44.8},
          {22.5, 44.2},
          {25.0, 43.7},
          {28.0, 44.1},
          {29.7, 45.3}}},
        {"Elbe", {{8.9, 54.0}, {10.0, 53.5}, {11.6, 52.1}, {13.7, 51.0}, {14.4, 50.3}}},
        {"Loire", {{-2.2, 47.2}, {-0.5, 47.4}, {0.7, 47.4}, {1.9, 47.9}, {3.0, 47.0}, {4.0, 45.5}}},
        {"Vistula", {{18.6, 54.4}, {18.6, 53.0}, {21.0, 52.2}, {21.9, 50.6}, {19.9, 50.1}}},
        {"Dnieper", {{32.0, 46.6}, {35.1, 47.8}, {34.9, 48.5}, {30.5, 50.5}, {30.9, 52.5}}},
        {"Rhone", {{4.5, 43.4}, {4.8, 45.8}, {6.1, 46.2}}},
        {"Po", {{12.3, 45.0}, {9.2, 45.1}, {7.7, 45.1}}},
    };
}

std::vector<Place> europeCities() {
    const auto eu = [](LonLat at, std::string usa, std::string d, std::string countryUsa, std::string countryD,
                       std::string regionUsa, std::string regionD) {
        return capital(at, std::move(usa), std::move(d), std::move(countryUsa), std::move(countryD),
                       std::move(regionUsa), std::move(regionD));
    };
    // The countries with a flag of the flag pictures come first, in the order of the pictures.
    return {
        eu({-6.3, 53.3}, "Dublin", "Dublin", "Ireland", "Irland", "Western Europe", "Westeuropa"),
        eu({2.35, 48.9}, "Paris", "Paris", "France", "Frankreich", "Western Europe", "Westeuropa"),
        eu({4.35, 50.85}, "Brussels", "Brüssel", "Belgium", "Belgien", "Western Europe", "Westeuropa"),
        eu({4.9, 52.4}, "Amsterdam", "Amsterdam", "Netherlands", "Niederlande", "Western Europe", "Westeuropa"),
        eu({-3.7, 40.4}, "Madrid", "Madrid", "Spain", "Spanien", "Southern Europe", "Südeuropa"),
        eu({12.5, 41.9}, "Rome", "Rom", "Italy", "Italien", "Southern Europe", "Südeuropa"),
        eu({13.4, 52.5}, "Berlin", "Berlin", "Germany", "Deutschland", "Central Europe", "Mitteleuropa"),
        eu({16.4, 48.2}, "Vienna", "Wien", "Austria", "Österreich", "Central Europe", "Mitteleuropa"),
        eu({7.45, 46.95}, "Bern", "Bern", "Switzerland", "Schweiz", "Central Europe", "Mitteleuropa"),
        eu({21.0, 52.2}, "Warsaw", "Warschau", "Poland", "Polen", "Central Europe", "Mitteleuropa"),
        eu({19.05, 47.5}, "Budapest", "Budapest", "Hungary", "Ungarn", "Central Europe", "Mitteleuropa"),
        eu({12.6, 55.7}, "Copenhagen", "Kopenhagen", "Denmark", "Dänemark", "Northern Europe", "Nordeuropa"),
        eu({10.75, 59.9}, "Oslo", "Oslo", "Norway", "Norwegen", "Northern Europe", "Nordeuropa"),
        eu({18.05, 59.3}, "Stockholm", "Stockholm", "Sweden", "Schweden", "Northern Europe", "Nordeuropa"),
        eu({24.9, 60.2}, "Helsinki", "Helsinki", "Finland", "Finnland", "Northern Europe", "Nordeuropa"),
        eu({-21.9, 64.1}, "Reykjavik", "Reykjavik", "Iceland", "Island", "Northern Europe", "Nordeuropa"),
        eu({24.1, 56.95}, "Riga", "Riga", "Latvia", "Lettland", "Eastern Europe", "Osteuropa"),
        eu({30.5, 50.45}, "Kyiv", "Kiew", "Ukraine", "Ukraine", "Eastern Europe", "Osteuropa"),
        eu({26.1, 44.4}, "Bucharest", "Bukarest", "Romania", "Rumänien", "Eastern Europe", "Osteuropa"),
        eu({23.3, 42.7}, "Sofia", "Sofia", "Bulgaria", "Bulgarien", "Eastern Europe", "Osteuropa"),
        eu({20.45, 44.8}, "Belgrade", "Belgrad", "Serbia", "Serbien", "Southern Europe", "Südeuropa"),
        eu({25.3, 54.7}, "Vilnius", "Vilnius", "Lithuania", "Litauen", "Eastern Europe", "Osteuropa"),
        eu({6.1, 49.6}, "Luxembourg", "Luxemburg", "Luxembourg", "Luxemburg", "Western Europe", "Westeuropa"),
        eu({-0.1, 51.5}, "London", "London", "United Kingdom", "Großbritannien", "Western Europe", "Westeuropa"),
        eu({-9.1, 38.7}, "Lisbon", "Lissabon", "Portugal", "Portugal", "Southern Europe", "Südeuropa"),
        eu({23.7, 38.0}, "Athens", "Athen", "Greece", "Griechenland", "Southern Europe", "Südeuropa"),
        eu({14.4, 50.1}, "Prague", "Prag", "Czechia", "Tschechien", "Central Europe", "Mitteleuropa"),
        eu({15.95, 45.8}, "Zagreb", "Zagreb", "Croatia", "Kroatien", "Southern Europe", "Südeuropa"),
        eu({27.55, 53.9}, "Minsk", "Minsk", "Belarus", "Belarus", "Eastern Europe", "Osteuropa"),
        eu({32.85, 39.9}, "Ankara", "Ankara", "Turkey", "Türkei", "Asia Minor", "Kleinasien"),
    };
}

std::vector<Ring> africaLand() {
    // Cut at the map's top and east edges.
    const Line levant = {{35.8, 35.9}, {36.0, 36.1}, {45.0, 36.1}, {53.9, 36.1}, {53.9, 30.0}, {53.9, 26.7}};
    const Line gulfToEdge = {{53.9, 24.2}, {53.9, 20.0}, {53.9, 17.0}};
    return {
        {"Africa", africaCoast},
        {"Arabia", join({{{32.3, 31.3}, {34.4, 31.5}, {34.8, 32.1}, {35.5, 33.9}},
                         levant,
                         reversed(gulfWest),
                         gulfToEdge,
                         reversed(redSeaToGulf)})},
        {"Madagascar", madagascar},
    };
}

std::vector<Area> africaAreas() {
    return {{"Africa", {20.0, 5.0}, 10},
            {"Arabia", {45.0, 24.0}, 3},
            {"Madagascar", {46.5, -19.5}, 10},
            {"", {-15.0, 0.0}, sea},
            {"", {45.0, -10.0}, sea},
            {"", {18.0, 34.5}, sea},
            {"", {38.4, 20.4}, sea},
            {"", {50.5, 27.0}, sea},
            // The strip of sea between the Moroccan coast and the map's top edge.
            {"", {-2.5, 35.65}, sea}};
}

std::vector<Ring> africaWaters() {
    return {
        {"Nile",
         {{31.0, 31.5},
          {31.2, 30.0},
          {32.9, 24.1},
          {33.0, 21.0},
          {30.5, 19.2},
          {32.5, 15.6},
          {32.5, 12.0},
          {31.6, 9.5},
          {31.6, 4.8},
          {32.5, 2.0},
          {33.2, 0.4}}},
        {"Lake Victoria",
         {{31.8, -1.0}, {33.0, 0.4}, {34.4, 0.1}, {34.0, -1.3}, {33.0, -2.6}, {31.7, -2.0}, {31.8, -1.0}}},
        {"Congo",
         {{12.3, -6.0},
          {13.5, -5.0},
          {15.3, -4.3},
          {16.5, -2.0},
          {18.3, 0.0},
          {22.0, 1.5},
          {25.2, 0.5},
          {26.0, -3.0},
          {26.5, -5.0}}},
        {"Niger",
         {{6.0, 4.5},
          {6.7, 7.8},
          {5.0, 9.5},
          {4.0, 11.5},
          {2.1, 13.5},
          {0.0, 16.3},
          {-3.0, 16.8},
          {-4.2, 14.5},
          {-8.0, 12.6},
          {-10.0, 11.0}}},
        {"Zambezi",
         {{36.3, -18.8}, {33.5, -16.3}, {30.0, -15.7}, {28.0, -16.5}, {25.9, -17.9}, {23.5, -17.5}, {22.5, -14.0}}},
        {"Lake Tanganyika",
         {{29.4, -3.4},
          {30.0, -5.0},
          {30.8, -7.0},
          {31.2, -8.6},
          {30.4, -8.4},
          {29.5, -6.5},
          {29.2, -4.5},
          {29.4, -3.4}}},
        {"Lake Chad", {{13.5, 13.0}, {14.9, 13.5}, {14.5, 12.5}, {13.8, 12.6}, {13.5, 13.0}}},
    };
}

std::vector<Place> africaCities() {
    const auto af = [](LonLat at, std::string usa, std::string d, std::string countryUsa, std::string countryD,
                       std::string regionUsa, std::string regionD) {
        return capital(at, std::move(usa), std::move(d), std::move(countryUsa), std::move(countryD),
                       std::move(regionUsa), std::move(regionD));
    };
    const auto big = [](LonLat at, std::string usa, std::string d, std::string countryUsa, std::string countryD,
                        std::string regionUsa, std::string regionD) {
        return city(at, std::move(usa), std::move(d), std::move(countryUsa), std::move(countryD), "large city",
                    "Großstadt", std::move(regionUsa), std::move(regionD));
    };
    return {
        af({31.2, 30.0}, "Cairo", "Kairo", "Egypt", "Ägypten", "EGY", "EGY"),
        big({29.9, 31.2}, "Alexandria", "Alexandria", "Egypt", "Ägypten", "EGY", "EGY"),
        af({13.2, 32.9}, "Tripoli", "Tripolis", "Libya", "Libyen", "LBY", "LBY"),
        big({-7.6, 33.6}, "Casablanca", "Casablanca", "Morocco", "Marokko", "MAR", "MAR"),
        big({-8.0, 31.6}, "Marrakesh", "Marrakesch", "Morocco", "Marokko", "MAR", "MAR"),
        af({32.5, 15.6}, "Khartoum", "Khartum", "Sudan", "Sudan", "SDN", "SDN"),
        af({38.7, 9.0}, "Addis Ababa", "Addis Abeba", "Ethiopia", "Äthiopien", "ETH", "ETH"),
        af({43.1, 11.6}, "Djibouti", "Dschibuti", "Djibouti", "Dschibuti", "DJI", "DJI"),
        af({45.3, 2.0}, "Mogadishu", "Mogadischu", "Somalia", "Somalia", "SOM", "SOM"),
        af({36.8, -1.3}, "Nairobi", "Nairobi", "Kenya", "Kenia", "KEN", "KEN"),
        af({32.6, 0.3}, "Kampala", "Kampala", "Uganda", "Uganda", "UGA", "UGA"),
        big({39.3, -6.8}, "Dar es Salaam", "Daressalam", "Tanzania", "Tansania", "TZA", "TZA"),
        af({-17.4, 14.7}, "Dakar", "Dakar", "Senegal", "Senegal", "SEN", "SEN"),
        af({-8.0, 12.6}, "Bamako", "Bamako", "Mali", "Mali", "MLI", "MLI"),
        big({-3.0, 16.8}, "Timbuktu", "Timbuktu", "Mali", "Mali", "MLI", "MLI"),
        af({2.1, 13.5}, "Niamey", "Niamey", "Niger", "Niger", "NER", "NER"),
        af({-0.2, 5.6}, "Accra", "Accra", "Ghana", "Ghana", "GHA", "GHA"),
        big({3.4, 6.5}, "Lagos", "Lagos", "Nigeria", "Nigeria", "NGA", "NGA"),
        af({7.5, 9.1}, "Abuja", "Abuja", "Nigeria", "Nigeria", "NGA", "NGA"),
        af({15.0, 12.1}, "N'Djamena", "N'Djamena", "Chad", "Tschad", "TCD", "TCD"),
        af({15.3, -4.3}, "Kinshasa", "Kinshasa", "DR Congo", "DR Kongo", "COD", "COD"),
        af({9.4, 0.4}, "Libreville", "Libreville", "Gabon", "Gabun", "GAB", "GAB"),
        af({13.2, -8.8}, "Luanda", "Luanda", "Angola", "Angola", "AGO", "AGO"),
        af({28.3, -15.4}, "Lusaka", "Lusaka", "Zambia", "Sambia", "ZMB", "ZMB"),
        af({31.05, -17.8}, "Harare", "Harare", "Zimbabwe", "Simbabwe", "ZWE", "ZWE"),
        af({17.1, -22.6}, "Windhoek", "Windhuk", "Namibia", "Namibia", "NAM", "NAM"),
        af({25.9, -24.65}, "Gaborone", "Gaborone", "Botswana", "Botswana", "BWA", "BWA"),
        big({28.0, -26.2}, "Johannesburg", "Johannesburg", "South Africa", "Südafrika", "Southern Africa",
            "Südliches Afrika"),
        af({32.6, -25.95}, "Maputo", "Maputo", "Mozambique", "Mosambik", "MOZ", "MOZ"),
        af({47.5, -18.9}, "Antananarivo", "Antananarivo", "Madagascar", "Madagaskar", "MDG", "MDG"),
    };
}

std::vector<Ring> australiaStates() {
    const LonLat ntWa = {129.0, -26.0}, ntSaQld = {138.0, -26.0}, qldSa = {141.0, -26.0}, qldNsw = {141.0, -29.0},
                 nswVic = {141.0, -34.0}, border = {149.0, -29.0}, inland = {152.1, -28.4};
    return {
        {"Western Australia", join({waCoast, {{129.0, -14.9}, ntWa, {129.0, -31.7}}})},
        {"Northern Territory", join({ntCoast, {ntSaQld, ntWa}})},
        {"Queensland", join({{{138.0, -16.8}}, qldCoast, {inland, border, qldNsw, qldSa, ntSaQld}})},
        {"South Australia", join({{ntWa, ntSaQld, qldSa, qldNsw, nswVic, {141.0, -38.05}}, saCoast})},
        {"New South Wales", join({{qldNsw, border, inland, {153.55, -28.17}}, nswCoast, reversed(murray)})},
        {"Victoria", join({murray, {{149.98, -37.5}}, vicCoast})},
        {"Tasmania", tasmania},
    };
}

std::vector<Area> australiaStateAreas() {
    return {
        {"Western Australia", {122.0, -25.0}, 10},
        {"Northern Territory", {133.5, -20.0}, 3},
        {"Queensland", {145.0, -22.0}, 10},
        {"South Australia", {135.0, -30.0}, 3},
        {"New South Wales", {146.5, -32.0}, 10},
        {"Victoria", {144.0, -37.0}, 3},
        {"Tasmania", {146.5, -42.0}, 10},
        {"", {115.0, -40.0}, sea},
        {"", {150.0, -18.0}, sea},
        {"", {125.0, -12.0}, sea},
    };
}

std::vector<Place> australiaStatePlaces() {
    const auto state = [](LonLat at, std::string usa, std::string d, std::string capitalName) {
        return city(at, usa, d, "state", "Bundesstaat", "capital " + capitalName, "Hauptstadt " + capitalName,
                    "Australia", "Australien");
    };
    Place territory = state({133.5, -20.0}, "Northern Territory", "Nordterritorium", "Darwin");
    territory.labelUsa = "territory";
    territory.labelD = "Territorium";
    return {
        state({122.0, -25.0}, "Western Australia", "Westaustralien", "Perth"),
        territory,
        state({145.0, -22.0}, "Queensland", "Queensland", "Brisbane"),
        state({135.0, -30.0}, "South Australia", "Südaustralien", "Adelaide"),
        state({146.5, -32.0}, "New South Wales", "New South Wales", "Sydney"),
        state({144.0, -37.0}, "Victoria", "Victoria", "Melbourne"),
        state({146.5, -42.0}, "Tasmania", "Tasmanien", "Hobart"),
    };
}

std::vector<Place> australiaCities() {
    const auto oz = [](LonLat at, std::string name, std::string stateUsa, std::string stateD, std::string whatUsa,
                       std::string whatD) {
        return city(at, name, name, std::move(stateUsa), std::move(stateD), std::move(whatUsa), std::move(whatD),
                    "Australia", "Australien");
    };
    const std::string capUsa = "state capital", capD = "Hauptstadt des Bundesstaats";
    const std::string townUsa = "town", townD = "Stadt";
    return {
        oz({151.2, -33.9}, "Sydney", "New South Wales", "New South Wales", capUsa, capD),
        oz({144.95, -37.8}, "Melbourne", "Victoria", "Victoria", capUsa, capD),
        oz({153.0, -27.5}, "Brisbane", "Queensland", "Queensland", capUsa, capD),
        oz({115.85, -31.95}, "Perth", "Western Australia", "Westaustralien", capUsa, capD),
        oz({138.6, -34.9}, "Adelaide", "South Australia", "Südaustralien", capUsa, capD),
        oz({130.85, -12.45}, "Darwin", "Northern Territory", "Nordterritorium", "territory capital",
           "Hauptstadt des Territoriums"),
        oz({147.3, -42.9}, "Hobart", "Tasmania", "Tasmanien", capUsa, capD),
        oz({149.1, -35.3}, "Canberra", "Capital Territory", "Hauptstadtterritorium", "capital of Australia",
           "Hauptstadt Australiens"),
        oz({133.9, -23.7}, "Alice Springs", "Northern Territory", "Nordterritorium", townUsa, townD),
        oz({145.75, -16.9}, "Cairns", "Queensland", "Queensland", townUsa, townD),
        oz({146.8, -19.25}, "Townsville", "Queensland", "Queensland", townUsa, townD),
        oz({122.2, -17.95}, "Broome", "Western Australia", "Westaustralien", townUsa, townD),
        oz({121.45, -30.75}, "Kalgoorlie", "Western Australia", "Westaustralien", townUsa, townD),
        oz({151.75, -32.9}, "Newcastle", "New South Wales", "New South Wales", townUsa, townD),
        oz({144.35, -38.15}, "Geelong", "Victoria", "Victoria", townUsa, townD),
        oz({118.6, -20.3}, "Port Hedland", "Western Australia", "Westaustralien", townUsa, townD),
        oz({139.5, -20.7}, "Mount Isa", "Queensland", "Queensland", townUsa, townD),
        oz({134.75, -29.0}, "Coober Pedy", "South Australia", "Südaustralien", townUsa, townD),
        oz({121.9, -33.85}, "Esperance", "Western Australia", "Westaustralien", townUsa, townD),
        oz({114.6, -28.8}, "Geraldton", "Western Australia", "Westaustralien", townUsa, townD),
        oz({150.5, -23.4}, "Rockhampton", "Queensland", "Queensland", townUsa, townD),
        oz({149.2, -21.15}, "Mackay", "Queensland", "Queensland", townUsa, townD),
        oz({132.25, -14.45}, "Katherine", "Northern Territory", "Nordterritorium", townUsa, townD),
        oz({134.2, -19.65}, "Tennant Creek", "Northern Territory", "Nordterritorium", townUsa, townD),
        oz({147.35, -35.1}, "Wagga Wagga", "New South Wales", "New South Wales", townUsa, townD),
        oz({148.6, -32.25}, "Dubbo", "New South Wales", "New South Wales", townUsa, townD),
        oz({117.9, -35.0}, "Albany", "Western Australia", "Westaustralien", townUsa, townD),
        oz({147.15, -41.45}, "Launceston", "Tasmania", "Tasmanien", townUsa, townD),
        oz({137.75, -32.5}, "Port Augusta", "South Australia", "Südaustralien", townUsa, townD),
        oz({141.45, -31.95}, "Broken Hill", "New South Wales", "New South Wales", townUsa, townD),
    };
}

}  // namespace atlas::outlines
