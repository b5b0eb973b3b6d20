#pragma once
// Captures what the program sends to the system log during a test.
#include <cstdint>
#include <vector>

#include "platform/JournalSysteme.h"

struct TEntreeSystemeEssai {
  Chaine Source;
  TypeEvenementSysteme Type;
  uint32_t Identifiant;
  Chaine Message;
};

class EvenementsSystemeEssai {
 public:
  EvenementsSystemeEssai() {
    FixerDestinationJournalSysteme(
        [this](ChaineVue ASource, TypeEvenementSysteme AType, uint32_t AIdentifiant, ChaineVue AMessage) {
          Entrees.push_back({Chaine(ASource), AType, AIdentifiant, Chaine(AMessage)});
        });
  }
  ~EvenementsSystemeEssai() { FixerDestinationJournalSysteme(nullptr); }
  EvenementsSystemeEssai(const EvenementsSystemeEssai&) = delete;
  EvenementsSystemeEssai& operator=(const EvenementsSystemeEssai&) = delete;

  std::vector<TEntreeSystemeEssai> Entrees;
};
