#pragma once
// The operations of the mapping template. Included only by the .cpp of each
// instance (see Mapping.h).
#include "foundation/Mapping.h"

namespace MappingDetail {

constexpr int32_t kIncrement = 10;

constexpr int32_t Milieu(int32_t ABas, int32_t AHaut) {
  return static_cast<int32_t>((static_cast<uint32_t>(ABas) + static_cast<uint32_t>(AHaut)) >> 1);
}

// Inserts AValeur at APosition among the first ACompte entries of AIndex,
// made private first and grown by 10 entries when full.
inline void InsererDansIndex(TDynArray<int32_t>& AIndex, int32_t ACompte, int32_t APosition, int32_t AValeur) {
  if (ACompte >= AIndex.Length()) AIndex.SetLength(AIndex.Length() + kIncrement);
  int32_t* index = AIndex.Modifiable();
  for (int32_t i = ACompte; i > APosition; --i) index[i] = index[i - 1];
  index[APosition] = AValeur;
}

inline void SupprimerDeIndex(TDynArray<int32_t>& AIndex, int32_t ACompte, int32_t APosition) {
  int32_t* index = AIndex.Modifiable();
  for (int32_t i = APosition; i < ACompte - 1; ++i) index[i] = index[i + 1];
}

}  // namespace MappingDetail

#define MK_MAPPING_TEMPLATE template <class TCle, class TValeur, class TOrdreCle, class TOrdreValeur>
#define MK_MAPPING TemplateMapping<TCle, TValeur, TOrdreCle, TOrdreValeur>

MK_MAPPING_TEMPLATE
void MK_MAPPING::Initialiser(bool AAvecLookupInverse) {
  AvecLookupInverse = AAvecLookupInverse;
  Vider();
}

MK_MAPPING_TEMPLATE
void MK_MAPPING::Vider() {
  Trous = TDynArray<int32_t>();
  NbAssocs = 0;
  NbAssocsIndexees = 0;
}

MK_MAPPING_TEMPLATE
void MK_MAPPING::Assigner(const TemplateMapping& AMapping) {
  Assocs = AMapping.Assocs;
  Assocs.RendreUnique();
  Trous = AMapping.Trous;
  Trous.RendreUnique();
  IndexParCle = AMapping.IndexParCle;
  IndexParCle.RendreUnique();
  IndexParValeur = AMapping.IndexParValeur;
  IndexParValeur.RendreUnique();
  NbAssocs = AMapping.NbAssocs;
  NbAssocsIndexees = AMapping.NbAssocsIndexees;
  AvecLookupInverse = AMapping.AvecLookupInverse;
}

MK_MAPPING_TEMPLATE
bool MK_MAPPING::ChercherCle(const TCle& ACle, int32_t& APosition) const {
  int32_t bas = 0, haut = NbAssocsIndexees - 1;
  while (bas <= haut) {
    const int32_t milieu = MappingDetail::Milieu(bas, haut);
    const int32_t ordre = TOrdreCle::Comparer(Assocs[IndexParCle[milieu]].Cle, ACle);
    if (ordre < 0) {
      bas = milieu + 1;
    } else if (ordre > 0) {
      haut = milieu - 1;
    } else {
      APosition = milieu;
      return true;
    }
  }
  APosition = bas;
  return false;
}

MK_MAPPING_TEMPLATE
int32_t MK_MAPPING::PlaceParValeur(const TValeur& AValeur, const TCle& ACle) const {
  int32_t bas = 0, haut = NbAssocsIndexees - 1;
  while (bas <= haut) {
    const int32_t milieu = MappingDetail::Milieu(bas, haut);
    const TPaire& paire = Assocs[IndexParValeur[milieu]];
    int32_t ordre = TOrdreValeur::Comparer(paire.Valeur, AValeur);
    if (ordre == 0) ordre = TOrdreCle::Comparer(paire.Cle, ACle);
    if (ordre < 0)
      bas = milieu + 1;
    else if (ordre > 0)
      haut = milieu - 1;
    else
      return milieu;
  }
  return bas;
}

MK_MAPPING_TEMPLATE
int32_t MK_MAPPING::PositionDansIndexParValeur(int32_t ACase) const {
  const TPaire& paire = Assocs[ACase];
  const int32_t place = PlaceParValeur(paire.Valeur, paire.Cle);
  if (place < NbAssocsIndexees && IndexParValeur[place] == ACase) return place;
  // A value type without an order (week sets) never finds its entry by
  // search: look for the slot itself.
  for (int32_t i = 0; i < NbAssocsIndexees; ++i)
    if (IndexParValeur[i] == ACase) return i;
  LeverErreurVerificationEtendue();
}

MK_MAPPING_TEMPLATE
void MK_MAPPING::InsererCle(int32_t APosition, const TCle& ACle, const TValeur& AValeur) {
  int32_t numeroCase;
  if (NbAssocs > NbAssocsIndexees) {
    const int32_t trou = NbAssocs - NbAssocsIndexees - 1;
    if (trou >= Trous.Length()) LeverErreurVerificationEtendue();
    numeroCase = Trous[trou];
  } else {
    if (NbAssocs >= Assocs.Length()) Assocs.SetLength(Assocs.Length() + MappingDetail::kIncrement);
    numeroCase = NbAssocs++;
  }
  TPaire& paire = Assocs.Modifiable()[numeroCase];
  paire.Cle = ACle;
  paire.Valeur = AValeur;
  const int32_t place = AvecLookupInverse ? PlaceParValeur(AValeur, ACle) : 0;
  MappingDetail::InsererDansIndex(IndexParCle, NbAssocsIndexees, APosition, numeroCase);
  ++NbAssocsIndexees;
  if (AvecLookupInverse) MappingDetail::InsererDansIndex(IndexParValeur, NbAssocsIndexees - 1, place, numeroCase);
}

MK_MAPPING_TEMPLATE
void MK_MAPPING::ChangerValeur(int32_t APosition, const TValeur& AValeur) {
  const int32_t numeroCase = IndexParCle[APosition];
  if (AvecLookupInverse) {
    // The key keeps its place in IndexParCle; only its place by value moves.
    MappingDetail::SupprimerDeIndex(IndexParValeur, NbAssocsIndexees, PositionDansIndexParValeur(numeroCase));
    --NbAssocsIndexees;
    const int32_t place = PlaceParValeur(AValeur, Assocs[numeroCase].Cle);
    MappingDetail::InsererDansIndex(IndexParValeur, NbAssocsIndexees, place, numeroCase);
    ++NbAssocsIndexees;
  }
  Assocs.Modifiable()[numeroCase].Valeur = AValeur;
}

MK_MAPPING_TEMPLATE
void MK_MAPPING::Associer(const TCle& ACle, const TValeur& AValeur) {
  int32_t position;
  if (ChercherCle(ACle, position))
    ChangerValeur(position, AValeur);
  else
    InsererCle(position, ACle, AValeur);
}

MK_MAPPING_TEMPLATE
TValeur MK_MAPPING::Valeur(const TCle& ACle) const {
  int32_t position;
  return ChercherCle(ACle, position) ? Assocs[IndexParCle[position]].Valeur : TValeur{};
}

MK_MAPPING_TEMPLATE
bool MK_MAPPING::Existe(const TCle& ACle) const {
  int32_t position;
  return ChercherCle(ACle, position);
}

#undef MK_MAPPING_TEMPLATE
#undef MK_MAPPING
