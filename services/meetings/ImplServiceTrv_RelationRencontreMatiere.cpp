#include "services/meetings/ImplServiceTrv_RelationRencontreMatiere.h"

#include "base/BaseXiTrv.h"
#include "services/framework/Archetypes.h"
#include "services/framework/CadreService.h"
#include "tables/structure/TableTrv_Matiere.h"
#include "tables/meetings/TableTrv_RelationRencontreMatiere.h"
#include "tables/meetings/TableTrv_Rencontre.h"

MK_DEFINIR_CADRE_SERVICE(TServiceRelationRencontreMatiere, IServiceRelationRencontreMatiere,
                         DescriptionServiceRelationRencontreMatiere, cMasqueClientsTrvEtVlm)

TXiRelationRencontreMatiere& TServiceRelationRencontreMatiere::Xi() const {
  return *BaseTrv().XiRelationRencontreMatiere();
}

void TServiceRelationRencontreMatiere::CreerSurModele(TypeRelationRencontreMatiere& ARelationRencontreMatiere,
                                                      uint32_t& ANumeroCree) {
  ANumeroCree = Creation(Xi(), ARelationRencontreMatiere);
}

void TServiceRelationRencontreMatiere::Creer(uint32_t ANumeroRencontre, uint32_t ANumeroMatiere,
                                             uint32_t& ANumeroCree) {
  ANumeroCree = CreationInitialisee(Xi(), [&](TypeRelationRencontreMatiere& ARelation) {
    ARelation.NumeroRencontre = ANumeroRencontre;
    ARelation.NumeroMatiere = ANumeroMatiere;
  });
}

void TServiceRelationRencontreMatiere::Dupliquer(uint32_t ANumeroRelationRencontreMatiere,
                                                 uint32_t ANumeroRencontreDest) {
  BaseTrv().XiRencontre()->VerifierArticleExiste(ANumeroRencontreDest, false);
  Xi().VerifierArticleExiste(ANumeroRelationRencontreMatiere, false);
  TypeRelationRencontreMatiere copie;
  Xi().LireArticle(ANumeroRelationRencontreMatiere, copie);
  copie.NumeroRencontre = ANumeroRencontreDest;
  Creation(Xi(), copie);
}

void TServiceRelationRencontreMatiere::ModificationMatiere(uint32_t ANumeroRelation,
                                                           uint32_t TypeRelationRencontreMatiere::*AChamp,
                                                           uint32_t ANumeroMatiere) {
  TServicesBase::VerifierArticleModifiable(&Xi(), ANumeroRelation);
  BaseTrv().XiMatiere()->VerifierArticleExiste(ANumeroMatiere, true);
  TypeRelationRencontreMatiere relation;
  Xi().LireArticle(ANumeroRelation, relation);
  // An unchanged value is not written: the table's hooks hear of no change.
  if (relation.*AChamp == ANumeroMatiere) return;
  relation.*AChamp = ANumeroMatiere;
  Ecriture(Xi(), ANumeroRelation, relation);
}

void TServiceRelationRencontreMatiere::ModifierMatiere(uint32_t ANumeroRelationRencontreMatiere,
                                                       uint32_t ANumeroMatiere) {
  ModificationMatiere(ANumeroRelationRencontreMatiere, &TypeRelationRencontreMatiere::NumeroMatiere, ANumeroMatiere);
}

void TServiceRelationRencontreMatiere::ModifierMatiereUtilisateur(uint32_t ANumeroRelationRencontreMatiere,
                                                                  uint32_t ANumeroMatiereUtilisateur) {
  ModificationMatiere(ANumeroRelationRencontreMatiere, &TypeRelationRencontreMatiere::NumeroMatiereUtilisateur,
                      ANumeroMatiereUtilisateur);
}

IPtr<IResultat> TServiceRelationRencontreMatiere::ModifierMatiereUtilisateurTableau(
    TOpenArray<uint32_t> ATableauRelationsRencontreMatiere, uint32_t ANumeroMatiereUtilisateur,
    TypeOptionOperationTableau AOption) {
  return OperationTableau(GenreTableau::Modification, Comptage::Succes, Xi(), ATableauRelationsRencontreMatiere,
                          AOption,
                          [&](uint32_t ANumero) { ModifierMatiereUtilisateur(ANumero, ANumeroMatiereUtilisateur); });
}

void TServiceRelationRencontreMatiere::Supprimer(uint32_t ANumeroRelationRencontreMatiere) {
  Suppression(Xi(), ANumeroRelationRencontreMatiere, Controle::Supprimable);
}

IPtr<IResultat> TServiceRelationRencontreMatiere::SupprimerTableau(
    TOpenArray<uint32_t> ATableauRelationsRencontreMatiere, TypeOptionOperationTableau AOption) {
  return OperationTableau(GenreTableau::Suppression, Comptage::Succes, Xi(), ATableauRelationsRencontreMatiere,
                          AOption, [&](uint32_t ANumero) { Supprimer(ANumero); });
}

void TServiceRelationRencontreMatiere::NettoyerSurSuppressionMatiere(uint32_t ANumeroMatiere) {
  TXiMatiere& matieres = *BaseTrv().XiMatiere();
  // Subject 0 would name every relation without subject, the built-in
  // subjects every relation that shows them: cleaning for them would empty
  // or hide relations whose subject stays. Only a subject that may go is
  // cleaned for.
  TServicesBase::VerifierArticleSupprimable(&matieres, ANumeroMatiere);
  const uint32_t vide = matieres.GetNumeroMatiereVide();
  TXiRelationRencontreMatiere& relations = Xi();
  // Each relation of ANumeros still there either kept, as
  // AGarder (TypeRelationRencontreMatiere&)
  // changed it, or deleted when AGarder answers False.
  const auto traiter = [&](const TCardinalDynArray& ANumeros, auto&& AGarder) {
    for (const uint32_t numero : ANumeros) {
      TypeRelationRencontreMatiere relation;
      if (!relations.TryLireArticle(numero, relation)) continue;
      if (AGarder(relation))
        Ecriture(relations, numero, relation);
      else if (!relations.Supprimer(numero))
        LeverResultatArticleParDefaut(&relations);
    }
  };
  DansTransaction([&] {
    TCardinalDynArray deMatiere;
    relations.NumerosRelationsDeMatiere(ANumeroMatiere, deMatiere);
    traiter(deMatiere, [&](TypeRelationRencontreMatiere& ARelation) {
      // The user's subject keeps the relation.
      if (ARelation.NumeroMatiereUtilisateur == 0 || ARelation.NumeroMatiereUtilisateur == vide) return false;
      ARelation.NumeroMatiere = 0;
      return true;
    });
    TCardinalDynArray deMatiereUtilisateur;
    relations.NumerosRelationsDeMatiereUtilisateur(ANumeroMatiere, deMatiereUtilisateur);
    traiter(deMatiereUtilisateur, [&](TypeRelationRencontreMatiere& ARelation) {
      // The relation stays for its own subject, showing none.
      if (ARelation.NumeroMatiere == 0) return false;
      ARelation.NumeroMatiereUtilisateur = vide;
      return true;
    });
  });
}
