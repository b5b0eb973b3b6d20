#include "storage/settings/NetParametresTrv_Libelle.h"

#include <cstdint>
#include <vector>

#include "foundation/LectureNonAlignee.h"
#include "tables/settings/NomsGroupesParametres.h"
#include "tables/settings/ParametresTrv_Grille.h"
#include "tables/settings/ParametresTrv_Libelle.h"

namespace {

constexpr TypePositionPlage cNetParametresLibellePositions[] = {H_Debut, H_Fin};

}  // namespace

MK_DEFINIR_CLASSE(TNetParametresLibelle, TNetParametresBaseTarvik, nullptr)

TNetParametresLibelle::TNetParametresLibelle(TNetBase* ANetBase, TParametresLibelle* AParametres)
    : TNetParametresBaseTarvik(ANetBase, AParametres, cNomGroupeParametresLibelle), FBloc(AParametres) {}

void TNetParametresLibelle::Lire(IFormatter* AFormatter) {
  if (Produit() == PMK_VIRAMEL && VersionAvant(20)) {
    if (!VersionAvant(11)) TNetParametresBaseTarvik::Lire(AFormatter);
    LireAncienVLM(AFormatter);
    return;
  }
  TNetParametresBaseTarvik::Lire(AFormatter);
  FBloc->SetLibelleSemaineA(LireT(AFormatter));
  FBloc->SetLibelleSemaineB(LireT(AFormatter));
  VerifierCanary(AFormatter);
  const int32_t bornes = LireI(AFormatter);
  // The tables are sized by the grid read before: a boundary takes at least
  // 10 bytes in each of the two tables and a sequence at least 6, so a grid
  // that the rest of the stream cannot describe is refused before sizing.
  const TParametresGrille* grille = FBloc->GetGrille();
  VerifierOctetsRestants(AFormatter, 2 * (static_cast<uint64_t>(grille->GetPlacesParJour()) + 1) * 10 +
                                         static_cast<uint64_t>(grille->GetSequencesParJour()) * 6);
  FBloc->ViderLibellesHoraire();
  for (const TypePositionPlage position : cNetParametresLibellePositions) {
    for (int32_t i = 0; i < bornes; ++i) {
      const uint32_t place = static_cast<uint32_t>(i);
      FBloc->SetHeureLibelleHoraire(position, place, LireD(AFormatter));
      FBloc->SetAfficherHeureLibelleHoraire(position, place, TypeSortie::Ecran, LireB(AFormatter));
      FBloc->SetAfficherHeureLibelleHoraire(position, place, TypeSortie::Imprimante, LireB(AFormatter));
    }
  }
  if (Produit() == PMK_QEL && VersionTroisInferieureA({16, 0, 2})) {
    // Seven day labels the timetable product no longer uses.
    VerifierCanary(AFormatter);
    for (int i = 0; i < 7; ++i) LireT(AFormatter);
  }
  VerifierCanary(AFormatter);
  TSequenceDynArray sequences(FBloc->GetGrille()->GetSequencesParJour());
  for (TypeSequence& sequence : sequences) {
    sequence.StrSequence = LireT(AFormatter);
    sequence.AffichageSequence[0] = LireB(AFormatter);
    sequence.AffichageSequence[1] = LireB(AFormatter);
  }
  FBloc->SetSequences(sequences);
  VerifierCanary(AFormatter);
}

void TNetParametresLibelle::LireAncienVLM(IFormatter* AFormatter) {
  // Entries of 24 bytes below 11 (a single-byte label of 5 characters, the
  // time at 8, the flags at 16 and 17) and of 32 bytes from 11 (a wide label
  // of 6 characters, the time at 16, the flags at 24 and 25). The labels
  // are not used; one that is not a valid short string voids its entry.
  const bool avant11 = VersionAvant(11);
  const int32_t taille = avant11 ? 24 : 32;
  const int32_t decalageHeure = avant11 ? 8 : 16;
  const int32_t decalageDrapeaux = avant11 ? 16 : 24;
  const uint32_t places = FBloc->GetGrille()->GetPlacesParJour();
  VerifierOctetsRestants(AFormatter, 2 * (static_cast<uint64_t>(places) + 1) * static_cast<uint64_t>(taille));
  FBloc->ViderLibellesHoraire();
  std::vector<uint8_t> entree(static_cast<size_t>(taille));
  for (const TypePositionPlage position : cNetParametresLibellePositions) {
    for (uint32_t place = 0; place <= places; ++place) {
      LireR(AFormatter, entree.data(), taille);
      if (place == places) continue;
      const bool libelleValide = avant11 ? entree[0] <= 5 : LireNonAligne<uint16_t>(entree.data()) <= 6;
      const TDateTime heure = libelleValide ? LireNonAligne<double>(entree.data() + decalageHeure) : 0;
      const uint8_t ecran = libelleValide ? entree[decalageDrapeaux] : 0;
      const uint8_t imprimante = libelleValide ? entree[decalageDrapeaux + 1] : 0;
      FBloc->SetHeureLibelleHoraire(position, place, heure);
      FBloc->SetAfficherHeureLibelleHoraire(position, place, TypeSortie::Ecran, ecran != 0);
      FBloc->SetAfficherHeureLibelleHoraire(position, place, TypeSortie::Imprimante, imprimante != 0);
    }
  }
}

void TNetParametresLibelle::Ecrire(IFormatter* AFormatter) {
  TNetParametresBaseTarvik::Ecrire(AFormatter);
  EcrireT(AFormatter, FBloc->GetLibelleSemaineA());
  EcrireT(AFormatter, FBloc->GetLibelleSemaineB());
  EcrireCanary(AFormatter);
  const uint32_t bornes = FBloc->GetGrille()->GetPlacesParJour() + 1;
  EcrireI(AFormatter, static_cast<int32_t>(bornes));
  for (const TypePositionPlage position : cNetParametresLibellePositions) {
    for (uint32_t place = 0; place < bornes; ++place) {
      EcrireD(AFormatter, FBloc->GetHoraire(position, place));
      EcrireB(AFormatter, FBloc->GetAfficherHeureLibelleHoraire(position, place, TypeSortie::Ecran));
      EcrireB(AFormatter, FBloc->GetAfficherHeureLibelleHoraire(position, place, TypeSortie::Imprimante));
    }
  }
  EcrireCanary(AFormatter);
  for (const TypeSequence& sequence : FBloc->GetSequences()) {
    EcrireT(AFormatter, sequence.StrSequence);
    EcrireB(AFormatter, sequence.AffichageSequence[0]);
    EcrireB(AFormatter, sequence.AffichageSequence[1]);
  }
  EcrireCanary(AFormatter);
}
