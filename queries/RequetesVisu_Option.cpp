#include "queries/RequetesVisu_Option.h"

#include "tables/forecast/TableTrv_Option.h"

MK_DEFINIR_CLASSE(TRequetesVisuOption, TRequetesVisu, nullptr)

TRequetesVisuOption::TRequetesVisuOption(TXiOption* AOptions) : FOptions(AOptions) {}

Chaine TRequetesVisuOption::LibelleOption(uint32_t AOption) {
  const TypeOption* option = RecordSiExiste(*FOptions, AOption);
  if (option == nullptr) return Chaine();
  Chaine libelle = option->Option1;
  if (!option->Option2.empty()) libelle += u" - " + option->Option2;
  if (!option->Option3.empty()) libelle += u" - " + option->Option3;
  return libelle;
}
