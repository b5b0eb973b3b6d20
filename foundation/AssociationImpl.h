#pragma once
// The operations of the association template. Included only by the .cpp of
// each instance (see Association.h).
#include <utility>

#include "foundation/Association.h"
#include "platform/TableauDynamique.h"

namespace AssociationDetail {

constexpr int32_t Milieu(int32_t ABas, int32_t AHaut) {
  return static_cast<int32_t>((static_cast<uint32_t>(ABas) + static_cast<uint32_t>(AHaut)) >> 1);
}

// Inserts AValeur at APosition among the first ACompte entries of AIndex,
// which grows by AIncrement entries when full.
inline void InsererDansIndex(std::vector<int32_t>& AIndex, int32_t ACompte, int32_t APosition, int32_t AValeur,
                             int32_t AIncrement) {
  if (ACompte >= static_cast<int32_t>(AIndex.size())) AIndex.resize(AIndex.size() + AIncrement);
  for (int32_t i = ACompte; i > APosition; --i) AIndex[i] = AIndex[i - 1];
  AIndex[APosition] = AValeur;
}

inline void SupprimerDeIndex(std::vector<int32_t>& AIndex, int32_t ACompte, int32_t APosition) {
  for (int32_t i = APosition; i < ACompte - 1; ++i) AIndex[i] = AIndex[i + 1];
}

}  // namespace AssociationDetail

#define MK_ASSOCIATION_TEMPLATE template <class TCle, class TValeur, class TOrdreCle, class TOrdreValeur>
#define MK_ASSOCIATION TAssociation<TCle, TValeur, TOrdreCle, TOrdreValeur>

MK_ASSOCIATION_TEMPLATE
MK_ASSOCIATION::TAssociation(const TValeur& AValeurNulle, bool AIndexerParValeur, bool AProprietaire,
                             bool AClesUniques)
    : FClesUniques(AClesUniques),
      FProprietaire(AProprietaire),
      FIndexerParValeur(AIndexerParValeur),
      FValeurNulle(AValeurNulle) {}

MK_ASSOCIATION_TEMPLATE
MK_ASSOCIATION::~TAssociation() { Vider(); }

MK_ASSOCIATION_TEMPLATE
void MK_ASSOCIATION::LibererValeur(TValeur&) {}

MK_ASSOCIATION_TEMPLATE
bool MK_ASSOCIATION::EstNulle(const TValeur& AValeur) const { return TOrdreValeur::Egal(AValeur, FValeurNulle); }

MK_ASSOCIATION_TEMPLATE
bool MK_ASSOCIATION::ChercherCle(const TCle& ACle, int32_t& APosition) const {
  int32_t bas = 0, haut = FNbEntrees - 1;
  bool trouve = false;
  while (bas <= haut) {
    const int32_t milieu = AssociationDetail::Milieu(bas, haut);
    const int32_t ordre = TOrdreCle::Comparer(CleEntree(FIndexCles, milieu), ACle);
    if (ordre < 0) {
      bas = milieu + 1;
    } else if (ordre > 0) {
      haut = milieu - 1;
    } else {
      trouve = true;
      if (FClesUniques) {
        APosition = milieu;
        return true;
      }
      // Several entries may share the key: go on to the left for the first.
      haut = milieu - 1;
    }
  }
  APosition = bas;
  return trouve;
}

MK_ASSOCIATION_TEMPLATE
bool MK_ASSOCIATION::ChercherCleValeur(const TCle& ACle, const TValeur& AValeur, int32_t& APosition) const {
  int32_t bas = 0, haut = FNbEntrees - 1;
  while (bas <= haut) {
    const int32_t milieu = AssociationDetail::Milieu(bas, haut);
    int32_t ordre = TOrdreCle::Comparer(CleEntree(FIndexCles, milieu), ACle);
    if (ordre == 0) ordre = TOrdreValeur::Comparer(ValeurEntree(FIndexCles, milieu), AValeur);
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

MK_ASSOCIATION_TEMPLATE
bool MK_ASSOCIATION::ChercherValeur(const TValeur& AValeur, int32_t& APosition) const {
  int32_t bas = 0, haut = FNbEntrees - 1;
  bool trouve = false;
  while (bas <= haut) {
    const int32_t milieu = AssociationDetail::Milieu(bas, haut);
    const int32_t ordre = TOrdreValeur::Comparer(ValeurEntree(FIndexValeurs, milieu), AValeur);
    if (ordre < 0) {
      bas = milieu + 1;
    } else {
      if (ordre == 0) trouve = true;
      haut = milieu - 1;
    }
  }
  APosition = bas;
  return trouve;
}

MK_ASSOCIATION_TEMPLATE
bool MK_ASSOCIATION::ChercherValeurCle(const TValeur& AValeur, const TCle& ACle, int32_t& APosition) const {
  int32_t bas = 0, haut = FNbEntrees - 1;
  while (bas <= haut) {
    const int32_t milieu = AssociationDetail::Milieu(bas, haut);
    int32_t ordre = TOrdreValeur::Comparer(ValeurEntree(FIndexValeurs, milieu), AValeur);
    if (ordre == 0) ordre = TOrdreCle::Comparer(CleEntree(FIndexValeurs, milieu), ACle);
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

MK_ASSOCIATION_TEMPLATE
int32_t MK_ASSOCIATION::PositionDansIndexValeurs(int32_t ACase) const {
  const TPaire& paire = FPaires[ACase];
  int32_t position;
  if (ChercherValeurCle(paire.Valeur, paire.Cle, position) && FIndexValeurs[position] == ACase) return position;
  // The same pair held twice (Associer on a key of several entries may do
  // that): the search met the other entry.
  for (position = 0; position < FNbEntrees; ++position)
    if (FIndexValeurs[position] == ACase) return position;
  return -1;
}

MK_ASSOCIATION_TEMPLATE
int32_t MK_ASSOCIATION::PrendreCase() {
  const int32_t nbLibres = FNbCasesUtilisees - FNbEntrees;
  if (nbLibres > 0) return FCasesLibres[nbLibres - 1];
  if (FNbCasesUtilisees >= static_cast<int32_t>(FPaires.size())) FPaires.resize(FPaires.size() + kIncrement);
  return FNbCasesUtilisees++;
}

MK_ASSOCIATION_TEMPLATE
void MK_ASSOCIATION::LibererCase(int32_t ACase) {
  // Called once the entry has left the indexes: the freed slot is already
  // counted among the free ones.
  const int32_t nbLibres = FNbCasesUtilisees - FNbEntrees;
  if (nbLibres > static_cast<int32_t>(FCasesLibres.size())) FCasesLibres.resize(nbLibres + kIncrement - 1);
  FCasesLibres[nbLibres - 1] = ACase;
}

MK_ASSOCIATION_TEMPLATE
void MK_ASSOCIATION::InsererEntree(int32_t APositionCle, const TCle& ACle, const TValeur& AValeur) {
  const int32_t numeroCase = PrendreCase();
  FPaires[numeroCase].Cle = ACle;
  FPaires[numeroCase].Valeur = AValeur;
  int32_t positionValeur = 0;
  if (FIndexerParValeur) ChercherValeurCle(AValeur, ACle, positionValeur);
  AssociationDetail::InsererDansIndex(FIndexCles, FNbEntrees, APositionCle, numeroCase, kIncrement);
  if (FIndexerParValeur)
    AssociationDetail::InsererDansIndex(FIndexValeurs, FNbEntrees, positionValeur, numeroCase, kIncrement);
  ++FNbEntrees;
}

MK_ASSOCIATION_TEMPLATE
void MK_ASSOCIATION::SupprimerEntree(int32_t APositionCle) {
  const int32_t numeroCase = FIndexCles[APositionCle];
  const int32_t positionValeur = FIndexerParValeur ? PositionDansIndexValeurs(numeroCase) : -1;
  AssociationDetail::SupprimerDeIndex(FIndexCles, FNbEntrees, APositionCle);
  if (positionValeur >= 0) AssociationDetail::SupprimerDeIndex(FIndexValeurs, FNbEntrees, positionValeur);
  --FNbEntrees;
  TValeur retiree = FPaires[numeroCase].Valeur;
  FPaires[numeroCase].Valeur = FValeurNulle;
  LibererCase(numeroCase);
  LibererSiOrpheline(retiree);
}

MK_ASSOCIATION_TEMPLATE
void MK_ASSOCIATION::LibererSiOrpheline(TValeur& AValeur) {
  if (!FProprietaire || EstNulle(AValeur)) return;
  int32_t position;
  // With the value index, a value shared by several keys goes with its last
  // entry; without it, each value is expected to belong to one key only.
  if (FIndexerParValeur && ChercherValeur(AValeur, position)) return;
  LibererValeur(AValeur);
}

MK_ASSOCIATION_TEMPLATE
void MK_ASSOCIATION::ChangerValeur(int32_t APositionCle, const TValeur& AValeur) {
  const int32_t numeroCase = FIndexCles[APositionCle];
  if (!FClesUniques || FIndexerParValeur) {
    const int32_t positionValeur = FIndexerParValeur ? PositionDansIndexValeurs(numeroCase) : -1;
    AssociationDetail::SupprimerDeIndex(FIndexCles, FNbEntrees, APositionCle);
    if (positionValeur >= 0) AssociationDetail::SupprimerDeIndex(FIndexValeurs, FNbEntrees, positionValeur);
    --FNbEntrees;
    const TCle& cle = FPaires[numeroCase].Cle;
    int32_t nouvellePositionCle, nouvellePositionValeur = 0;
    if (FClesUniques)
      ChercherCle(cle, nouvellePositionCle);
    else
      ChercherCleValeur(cle, AValeur, nouvellePositionCle);
    if (FIndexerParValeur) ChercherValeurCle(AValeur, cle, nouvellePositionValeur);
    AssociationDetail::InsererDansIndex(FIndexCles, FNbEntrees, nouvellePositionCle, numeroCase, kIncrement);
    if (FIndexerParValeur)
      AssociationDetail::InsererDansIndex(FIndexValeurs, FNbEntrees, nouvellePositionValeur, numeroCase, kIncrement);
    ++FNbEntrees;
  }
  // The replaced value is not released, even by an owning association: its
  // caller still holds it and decides what becomes of it (freeing it, or
  // associating it again elsewhere).
  FPaires[numeroCase].Valeur = AValeur;
}

MK_ASSOCIATION_TEMPLATE
void MK_ASSOCIATION::Associer(const TCle& ACle, const TValeur& AValeur) {
  int32_t position;
  const bool present = ChercherCle(ACle, position);
  if (EstNulle(AValeur)) {
    if (present) SupprimerEntree(position);
  } else if (!present) {
    InsererEntree(position, ACle, AValeur);
  } else if (!TOrdreValeur::Egal(ValeurEntree(FIndexCles, position), AValeur)) {
    ChangerValeur(position, AValeur);
  }
}

MK_ASSOCIATION_TEMPLATE
TValeur MK_ASSOCIATION::Valeur(const TCle& ACle) const {
  int32_t position;
  return ChercherCle(ACle, position) ? ValeurEntree(FIndexCles, position) : FValeurNulle;
}

MK_ASSOCIATION_TEMPLATE
void MK_ASSOCIATION::Vider() {
  if (FProprietaire) {
    if (FIndexerParValeur) {
      // Each distinct value once, the shared ones included.
      TValeur valeur;
      FCurseurValeurs = -1;
      for (bool encore = PremiereValeur(valeur); encore; encore = ValeurSuivante(valeur)) {
        TValeur aLiberer = valeur;
        if (!EstNulle(aLiberer)) LibererValeur(aLiberer);
      }
    } else {
      for (int32_t i = 0; i < FNbCasesUtilisees; ++i)
        if (!EstNulle(FPaires[i].Valeur)) LibererValeur(FPaires[i].Valeur);
    }
  }
  FNbEntrees = 0;
  FNbCasesUtilisees = 0;
  FCurseurCles = -1;
  FCurseurValeurs = -1;
  FCurseurValeursDeCle = -1;
}

MK_ASSOCIATION_TEMPLATE
bool MK_ASSOCIATION::Existe(const TCle& ACle) const {
  int32_t position;
  return ChercherCle(ACle, position);
}

MK_ASSOCIATION_TEMPLATE
int32_t MK_ASSOCIATION::NombreCles() {
  if (FClesUniques) return FNbEntrees;
  int32_t nombre = 0;
  TCle cle;
  for (bool encore = PremiereCle(cle); encore; encore = CleSuivante(cle)) ++nombre;
  return nombre;
}

MK_ASSOCIATION_TEMPLATE
bool MK_ASSOCIATION::PremiereCle(TCle& ACle) {
  if (FNbEntrees == 0) {
    FCurseurCles = -1;
    return false;
  }
  FCurseurCles = 0;
  ACle = CleEntree(FIndexCles, 0);
  return true;
}

MK_ASSOCIATION_TEMPLATE
bool MK_ASSOCIATION::CleSuivante(TCle& ACle) {
  if (FCurseurCles < 0) return false;
  ++FCurseurCles;
  if (!FClesUniques)
    while (FCurseurCles < FNbEntrees && TOrdreCle::Comparer(CleEntree(FIndexCles, FCurseurCles), ACle) == 0)
      ++FCurseurCles;
  if (FCurseurCles >= FNbEntrees) {
    FCurseurCles = -1;
    return false;
  }
  ACle = CleEntree(FIndexCles, FCurseurCles);
  return true;
}

MK_ASSOCIATION_TEMPLATE
TCle MK_ASSOCIATION::Cle(int32_t APosition) const {
  if (APosition < 0 || APosition >= FNbEntrees) LeverErreurVerificationEtendue();
  return CleEntree(FIndexCles, APosition);
}

MK_ASSOCIATION_TEMPLATE
bool MK_ASSOCIATION::PremiereValeur(TValeur& AValeur) {
  if (!FIndexerParValeur || FNbEntrees == 0) {
    FCurseurValeurs = -1;
    return false;
  }
  FCurseurValeurs = 0;
  AValeur = ValeurEntree(FIndexValeurs, 0);
  return true;
}

MK_ASSOCIATION_TEMPLATE
bool MK_ASSOCIATION::ValeurSuivante(TValeur& AValeur) {
  if (FCurseurValeurs < 0 || !FIndexerParValeur) return false;
  ++FCurseurValeurs;
  while (FCurseurValeurs < FNbEntrees && TOrdreValeur::Egal(ValeurEntree(FIndexValeurs, FCurseurValeurs), AValeur))
    ++FCurseurValeurs;
  if (FCurseurValeurs >= FNbEntrees) {
    FCurseurValeurs = -1;
    return false;
  }
  AValeur = ValeurEntree(FIndexValeurs, FCurseurValeurs);
  return true;
}

MK_ASSOCIATION_TEMPLATE
bool MK_ASSOCIATION::PremierePaire(TCle& ACle, TValeur& AValeur) {
  if (FNbEntrees == 0) {
    FCurseurCles = -1;
    return false;
  }
  FCurseurCles = 0;
  ACle = CleEntree(FIndexCles, 0);
  AValeur = ValeurEntree(FIndexCles, 0);
  return true;
}

MK_ASSOCIATION_TEMPLATE
bool MK_ASSOCIATION::PaireSuivante(TCle& ACle, TValeur& AValeur) {
  if (FCurseurCles < 0) return false;
  if (++FCurseurCles >= FNbEntrees) {
    FCurseurCles = -1;
    return false;
  }
  ACle = CleEntree(FIndexCles, FCurseurCles);
  AValeur = ValeurEntree(FIndexCles, FCurseurCles);
  return true;
}

MK_ASSOCIATION_TEMPLATE
void MK_ASSOCIATION::AssocierPaire(const TCle& ACle, const TValeur& AValeur, bool APresent) {
  if (EstNulle(AValeur)) {
    SupprimerCle(ACle);
    return;
  }
  int32_t position;
  const bool trouve = ChercherCleValeur(ACle, AValeur, position);
  if (APresent && !trouve)
    InsererEntree(position, ACle, AValeur);
  else if (!APresent && trouve)
    SupprimerEntree(position);
}

MK_ASSOCIATION_TEMPLATE
int32_t MK_ASSOCIATION::SupprimerCle(const TCle& ACle) {
  int32_t position;
  if (!ChercherCle(ACle, position)) return 0;
  int32_t nombre = 0;
  while (position < FNbEntrees && TOrdreCle::Comparer(CleEntree(FIndexCles, position), ACle) == 0) {
    SupprimerEntree(position);
    ++nombre;
  }
  return nombre;
}

MK_ASSOCIATION_TEMPLATE
bool MK_ASSOCIATION::PremiereValeurDe(const TCle& ACle, TValeur& AValeur) {
  int32_t position;
  if (!ChercherCle(ACle, position)) {
    FCurseurValeursDeCle = -1;
    return false;
  }
  FCurseurValeursDeCle = position;
  AValeur = ValeurEntree(FIndexCles, position);
  return true;
}

MK_ASSOCIATION_TEMPLATE
bool MK_ASSOCIATION::ValeurSuivanteDe(const TCle& ACle, TValeur& AValeur) {
  if (FCurseurValeursDeCle < 0) return false;
  ++FCurseurValeursDeCle;
  if (FCurseurValeursDeCle >= FNbEntrees ||
      TOrdreCle::Comparer(CleEntree(FIndexCles, FCurseurValeursDeCle), ACle) != 0) {
    FCurseurValeursDeCle = -1;
    return false;
  }
  AValeur = ValeurEntree(FIndexCles, FCurseurValeursDeCle);
  return true;
}

MK_ASSOCIATION_TEMPLATE
void MK_ASSOCIATION::InitParcours() {
  FCurseurValeurs = -1;
  FCurseurValeursDeCle = -1;
}

#undef MK_ASSOCIATION_TEMPLATE
#undef MK_ASSOCIATION
