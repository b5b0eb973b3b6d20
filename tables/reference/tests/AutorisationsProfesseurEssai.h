#pragma once
// Test helpers for the permission records: the fields of a record, through
// its type information, that hold a value or that hold none, as one line of
// dotted names ("AutCompetence.SaisirPilier4"); a number shows its value
// ("AutCahierDeTexte.TailleMaxDocJoint=5000") among the fields holding one.
#include <cstdint>
#include <cstring>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/TypeInfo.h"

std::string ChampsVrais(const TTypeInfo* AType, const void* ADonnees);
std::string ChampsFaux(const TTypeInfo* AType, const void* ADonnees);

// The older form read from ASource (bytes as stored), converted.
template <class TAncien, class TNouveau>
TNouveau ConvertirOctets(void (*AConvertir)(const TAncien&, TNouveau&), const std::vector<uint8_t>& ASource) {
  TAncien ancien;
  if (ASource.size() != sizeof ancien) throw std::invalid_argument("taille de la forme ancienne");
  std::memcpy(static_cast<void*>(&ancien), ASource.data(), sizeof ancien);
  TNouveau nouveau;
  std::memset(static_cast<void*>(&nouveau), 0xAA,
              sizeof nouveau);  // every field must be written
  AConvertir(ancien, nouveau);
  return nouveau;
}
