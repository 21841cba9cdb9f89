// A mission reward of coins, books and cash, built from coin, cash and book values in that order.
#pragma once

struct RewardMissionModel {
  int valueCoinRw = 0;
  int valueBookRw = 0;
  int valueCashRw = 0;
  RewardMissionModel(int coin, int cash, int book) : valueCoinRw(coin), valueBookRw(book), valueCashRw(cash) {}
};
