#include "services/forecast/ImplServiceTrv_RelationMatiereEleve.h"

#include <vector>

#include "base/BaseXiTrv.h"
#include "foundation/ResultatOperationTableau.h"
#include "foundation/TypeListe.h"
#include "link/ResultatBaseTrv.h"
#include "services/framework/Archetypes.h"
#include "services/framework/CadreService.h"
#include "tables/people/TableTrv_Eleve.h"
#include "tables/structure/TableTrv_Matiere.h"
#include "tables/forecast/TableTrv_RelationMatiereEleve.h"

MK_DEFINIR_CADRE_SERVICE(TServiceRelationMatiereEleve, IServiceRelationMatiereEleve,
                         DescriptionServiceRelationMatiereEleve, cMasqueClientsTrvEtVlm)

TXiRelationMatiereEleve& TServiceRelationMatiereEleve::Xi() const { return *BaseTrv().XiRelationMatiereEleve(); }

void TServiceRelationMatiereEleve::CreerSurModele(TypeRelationMatiereEleve& ARelationMatiereEleve,
                                                  uint32_t& ANumeroCree) {
  ANumeroCree = Creation(Xi(), ARelationMatiereEleve);
}

void TServiceRelationMatiereEleve::Creer(uint32_t ANumeroMatiere, uint32_t ANumeroEleve, uint32_t AOrdre,
                                         TypeGenreAnnee AGenreAnnee, TypeModaliteDElection AModaliteDElection,
                                         uint32_t& ANumeroCree) {
  ANumeroCree = CreationInitialisee(Xi(), [&](TypeRelationMatiereEleve& ARelation) {
    ARelation.NumeroMatiere = ANumeroMatiere;
    ARelation.NumeroEleve = ANumeroEleve;
    ARelation.Ordre = AOrdre;
    ARelation.GenreAnnee = AGenreAnnee;
    ARelation.ModaliteDElection = AModaliteDElection;
  });
}

void TServiceRelationMatiereEleve::ModifierMatiere(uint32_t ANumeroRelationMatiereEleve, uint32_t ANumeroMatiere,
                                                   TypeModaliteDElection AModaliteDElection) {
  BaseTrv().XiMatiere()->VerifierArticleExiste(ANumeroMatiere, false);
  ModificationSansControle(Xi(), ANumeroRelationMatiereEleve, [&](TypeRelationMatiereEleve& ARelation) {
    ARelation.NumeroMatiere = ANumeroMatiere;
    ARelation.ModaliteDElection = AModaliteDElection;
  });
}

IPtr<IResultat> TServiceRelationMatiereEleve::ModifierGenreAnneeTableau(
    TOpenArray<uint32_t> ATableauRelationsMatiereEleve, TypeGenreAnnee AGenreAnnee,
    TypeOptionOperationTableau AOption) {
  return OperationTableau(GenreTableau::Modification, Comptage::SansSucces, Xi(), ATableauRelationsMatiereEleve,
                          AOption, [&](uint32_t ANumero) { ModifierGenreAnnee(ANumero, AGenreAnnee); });
}

IPtr<IResultat> TServiceRelationMatiereEleve::CreerDepuisTableauEleves(
    uint32_t ANumeroMatiere, TOpenArray<uint32_t> ATableauEleves, uint32_t AOrdre, TypeGenreAnnee AGenreAnnee,
    TypeModaliteDElection AModaliteDElection, TCardinalDynArray& ARelationsCrees, TypeOptionOperationTableau AOption) {
  std::vector<uint32_t> crees;
  // The caller learns which links exist, whichever way the loop ends.
  const auto rendre = [&] { ARelationsCrees = TCardinalDynArray(crees.data(), static_cast<int32_t>(crees.size())); };
  try {
    BaseTrv().XiMatiere()->VerifierArticleExiste(ANumeroMatiere, false);
    auto* partiel = new TResultatBaseCreationTableauPartielleAPartirEleve();
    const IPtr<IResultat> resultat(static_cast<IResultat*>(partiel));
    const IPtr<IEditionResultatOperationTableau> edition = InterfaceComme<IEditionResultatOperationTableau>(resultat);
    edition->SetTable(IPtr<IXiClientServeurBase>(static_cast<IXiClientServeurBase*>(BaseTrv().XiEleve())));
    for (const uint32_t eleve : ATableauEleves)
      ElementTableau(*edition, eleve, AOption, Comptage::SansSucces, Capture::Exceptions, [&] {
        uint32_t cree = 0;
        Creer(ANumeroMatiere, eleve, AOrdre, AGenreAnnee, AModaliteDElection, cree);
        crees.push_back(cree);
        return IPtr<IResultat>();
      });
    IPtr<IResultat> final;
    edition->GetResultatSiNecessaire(final, static_cast<uint8_t>(AOption));
    rendre();
    return final;
  } catch (...) {
    rendre();
    throw;
  }
}

void TServiceRelationMatiereEleve::Supprimer(uint32_t ANumeroRelationMatiereEleve) {
  Suppression(Xi(), ANumeroRelationMatiereEleve, Controle::Existence);
}

void TServiceRelationMatiereEleve::AjouterMatiereALEleveJV(uint32_t ANumeroMatiere, uint32_t ANumeroEleve,
                                                           uint32_t AOrdre, TypeGenreAnnee AGenreAnnee,
                                                           bool AReInitOptions,
                                                           TypeModaliteDElection AModaliteDElection,
                                                           uint32_t& ANumeroCree) {
  TBaseXiTrv& base = BaseTrv();
  base.XiMatiere()->VerifierArticleExiste(ANumeroMatiere, false);
  base.XiEleve()->VerifierArticleExiste(ANumeroEleve, false);
  uint32_t cree = 0;
  bool creation = false;
  // The options move as a whole or not at all: a move the table refuses, or
  // a subject pushed past the last rank, leaves the pupil's options as they
  // were and reaches the caller, instead of half a move or a lost option.
  DansTransaction([&] {
    if (AReInitOptions) {
      // The options that stay (a deletion refused) are moved like the
      // others below.
      SupprimerTableau(Xi().NumerosRelationsDEleveDepuisOrdre(ANumeroEleve, AGenreAnnee, 0).VersTableau(),
                       OOT_ContinuerSiErreur);
    }
    if (Xi().NumeroRelation(AGenreAnnee, ANumeroEleve, ANumeroMatiere) != 0) return;
    uint32_t rang = AOrdre;
    uint32_t courante = ANumeroMatiere;
    for (;;) {
      const uint32_t lien = Xi().NumeroRelationDOrdre(AGenreAnnee, ANumeroEleve, rang);
      if (lien == 0) break;
      TypeRelationMatiereEleve relation;
      Xi().LireArticle(lien, relation);
      ModifierMatiere(lien, courante, AModaliteDElection);
      courante = relation.NumeroMatiere;
      ++rang;
    }
    if (rang > cRangMaximum) LeverResultatModificationImpossible(nullptr);
    Creer(courante, ANumeroEleve, rang, AGenreAnnee, AModaliteDElection, cree);
    creation = true;
  });
  if (creation) ANumeroCree = cree;
}

void TServiceRelationMatiereEleve::AjouterMatiereALEleveQEL(uint32_t ANumeroMatiere, uint32_t ANumeroEleve,
                                                            uint32_t AOrdre, TypeGenreAnnee AGenreAnnee,
                                                            TypeModaliteDElection AModaliteDElection,
                                                            uint32_t& ANumeroCree) {
  ANumeroCree = 0;
  if (Xi().NumeroRelation(AGenreAnnee, ANumeroEleve, ANumeroMatiere) != 0) return;
  const TypeListeCardinal suivants = Xi().NumerosRelationsDEleveDepuisOrdre(ANumeroEleve, AGenreAnnee, AOrdre);
  if (suivants.Count() > 0) {
    ModifierMatiere(suivants.Element(0), ANumeroMatiere, AModaliteDElection);
    return;
  }
  if (AOrdre > cRangMaximum) LeverResultatModificationImpossible(nullptr);
  Creer(ANumeroMatiere, ANumeroEleve, AOrdre, AGenreAnnee, AModaliteDElection, ANumeroCree);
}

// The array forms and one-field setters, generated from the declaration.
#include "services/interfaces/ServiceTrv_RelationMatiereEleve_Operations.inc"
