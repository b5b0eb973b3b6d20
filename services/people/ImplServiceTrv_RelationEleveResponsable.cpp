#include "services/people/ImplServiceTrv_RelationEleveResponsable.h"

#include "base/BaseXiTrv.h"
#include "services/framework/Archetypes.h"
#include "services/framework/CadreService.h"
#include "services/interfaces/ServiceTrv_Responsable.h"
#include "tables/people/TableTrv_Eleve.h"
#include "tables/people/TableTrv_LienParente.h"
#include "tables/people/TableTrv_RelationEleveResponsable.h"
#include "tables/people/TableTrv_Responsable.h"

MK_DEFINIR_CADRE_SERVICE(TServiceRelationEleveResponsable, IServiceRelationEleveResponsable,
                         DescriptionServiceRelationEleveResponsable, cMasqueClientsTrvEtVlm)

TXiRelationEleveResponsable& TServiceRelationEleveResponsable::Xi() const {
  return *BaseTrv().XiRelationEleveResponsable();
}

// ---- Creation and whole-row change

void TServiceRelationEleveResponsable::CreerSurModele(TypeRelationEleveResponsable& ARelationEleveResponsable,
                                                      uint32_t& ANumeroCree) {
  ANumeroCree = Creation(Xi(), ARelationEleveResponsable);
}

void TServiceRelationEleveResponsable::Creer(uint32_t ANumeroEleve, uint32_t ANumeroResponsable,
                                             uint32_t AResponsableLegal, uint32_t& ANumeroCree) {
  BaseTrv().XiEleve()->VerifierArticleExiste(ANumeroEleve, false);
  BaseTrv().XiResponsable()->VerifierArticleExiste(ANumeroResponsable, false);
  ANumeroCree = CreationInitialisee(Xi(), [&](TypeRelationEleveResponsable& ARelation) {
    ARelation.NumeroEleve = ANumeroEleve;
    ARelation.NumeroResponsable = ANumeroResponsable;
    ARelation.ResponsableLegal = AResponsableLegal;
    ARelation.AccesEspaceParents = AResponsableLegal == 1 || AResponsableLegal == 2;
    if (AResponsableLegal == 1) {
      ARelation.DestinataireBulletin = true;
      ARelation.DestinataireInfosEleve = true;
      ARelation.DestinataireInfosProfesseur = false;
    }
  });
}

void TServiceRelationEleveResponsable::CreerAvecInfosComplet(
    uint32_t ANumeroEleve, uint32_t ANumeroResponsable, uint32_t ANumeroLienParente, bool ADestinataireBulletin,
    bool ADestinataireInfosEleve, bool ADestinataireInfosProfesseur, bool ADestinataireInfosRencontre,
    uint32_t AResponsableLegal, uint32_t& ANumeroCree) {
  ANumeroCree = CreationInitialisee(Xi(), [&](TypeRelationEleveResponsable& ARelation) {
    ARelation.NumeroEleve = ANumeroEleve;
    ARelation.NumeroResponsable = ANumeroResponsable;
    ARelation.NumeroLienParente = ANumeroLienParente;
    ARelation.DestinataireBulletin = ADestinataireBulletin;
    ARelation.DestinataireInfosEleve = ADestinataireInfosEleve;
    ARelation.DestinataireInfosProfesseur = ADestinataireInfosProfesseur;
    ARelation.DestinataireInfosRencontre = ADestinataireInfosRencontre;
    ARelation.ResponsableLegal = AResponsableLegal;
  });
}

void TServiceRelationEleveResponsable::ModifierSurModele(uint32_t ANumeroRelationEleveResponsable,
                                                         TypeRelationEleveResponsable& ARelationEleveResponsable) {
  RemplacementSurModele(Xi(), ANumeroRelationEleveResponsable, ARelationEleveResponsable);
}

// ---- Field modifiers

IPtr<IResultat> TServiceRelationEleveResponsable::ModifierDestinataireBulletinTableau(
    TOpenArray<uint32_t> ATableauRelationsEleveResponsable, bool ADestinataireBulletin,
    TypeOptionOperationTableau AOption) {
  return OperationTableau(GenreTableau::Modification, Comptage::Succes, Xi(), ATableauRelationsEleveResponsable,
                          AOption,
                          [&](uint32_t ANumero) { ModifierDestinataireBulletin(ANumero, ADestinataireBulletin); });
}

IPtr<IResultat> TServiceRelationEleveResponsable::ModifierDestinataireInfosEleveTableau(
    TOpenArray<uint32_t> ATableauRelationsEleveResponsable, bool ADestinataireInfosEleve,
    TypeOptionOperationTableau AOption) {
  return OperationTableau(GenreTableau::Modification, Comptage::Succes, Xi(), ATableauRelationsEleveResponsable,
                          AOption,
                          [&](uint32_t ANumero) { ModifierDestinataireInfosEleve(ANumero, ADestinataireInfosEleve); });
}

IPtr<IResultat> TServiceRelationEleveResponsable::ModifierDestinataireInfosProfesseurTableau(
    TOpenArray<uint32_t> ATableauRelationsEleveResponsable, bool ADestinataireInfosProfesseur,
    TypeOptionOperationTableau AOption) {
  return OperationTableau(
      GenreTableau::Modification, Comptage::Succes, Xi(), ATableauRelationsEleveResponsable, AOption,
      [&](uint32_t ANumero) { ModifierDestinataireInfosProfesseur(ANumero, ADestinataireInfosProfesseur); });
}

IPtr<IResultat> TServiceRelationEleveResponsable::ModifierDestinataireInfosRencontreTableau(
    TOpenArray<uint32_t> ATableauRelationsEleveResponsable, bool ADestinataireInfosRencontre,
    TypeOptionOperationTableau AOption) {
  return OperationTableau(
      GenreTableau::Modification, Comptage::Succes, Xi(), ATableauRelationsEleveResponsable, AOption,
      [&](uint32_t ANumero) { ModifierDestinataireInfosRencontre(ANumero, ADestinataireInfosRencontre); });
}

void TServiceRelationEleveResponsable::ModifierLienParente(uint32_t ANumeroRelationEleveResponsable,
                                                           uint32_t ANumeroLienParente) {
  BaseTrv().XiLienParente()->VerifierArticleExiste(ANumeroLienParente, true);
  ModificationChampSansControle(Xi(), ANumeroRelationEleveResponsable,
                                &TypeRelationEleveResponsable::NumeroLienParente, ANumeroLienParente);
}

IPtr<IResultat> TServiceRelationEleveResponsable::ModifierLienParenteTableau(
    TOpenArray<uint32_t> ATableauRelationsEleveResponsable, uint32_t ANumeroLienParente,
    TypeOptionOperationTableau AOption) {
  return OperationTableau(GenreTableau::Modification, Comptage::Succes, Xi(), ATableauRelationsEleveResponsable,
                          AOption, [&](uint32_t ANumero) { ModifierLienParente(ANumero, ANumeroLienParente); });
}

IPtr<IResultat> TServiceRelationEleveResponsable::ModifierResponsableLegalTableau(
    TOpenArray<uint32_t> ATableauRelationsEleveResponsable, uint32_t AResponsableLegal,
    TypeOptionOperationTableau AOption) {
  return OperationTableau(GenreTableau::Modification, Comptage::Succes, Xi(), ATableauRelationsEleveResponsable,
                          AOption, [&](uint32_t ANumero) { ModifierResponsableLegal(ANumero, AResponsableLegal); });
}

IPtr<IResultat> TServiceRelationEleveResponsable::ModifierAccesEspaceParentsTableau(
    TOpenArray<uint32_t> ATableauRelationsEleveResponsable, bool AAccesEspaceParents,
    TypeOptionOperationTableau AOption) {
  return OperationTableau(GenreTableau::Modification, Comptage::Succes, Xi(), ATableauRelationsEleveResponsable,
                          AOption,
                          [&](uint32_t ANumero) { ModifierAccesEspaceParents(ANumero, AAccesEspaceParents); });
}

// ---- Deletion

void TServiceRelationEleveResponsable::Supprimer(uint32_t ANumeroRelationEleveResponsable) {
  Suppression(Xi(), ANumeroRelationEleveResponsable, Controle::Existence);
}

IPtr<IResultat> TServiceRelationEleveResponsable::SupprimerTableau(
    TOpenArray<uint32_t> ATableauRelationsEleveResponsable, TypeOptionOperationTableau AOption) {
  return OperationTableau(GenreTableau::Suppression, Comptage::Succes, Xi(), ATableauRelationsEleveResponsable,
                          AOption, [&](uint32_t ANumero) { Supprimer(ANumero); });
}

// ---- Swap of the legal ranks

void TServiceRelationEleveResponsable::PermuterResponsablesLegaux(uint32_t ANumeroEleve, uint32_t AResponsableLegal1,
                                                                  uint32_t AResponsableLegal2) {
  TXiRelationEleveResponsable& relations = Xi();
  const uint32_t relation1 = relations.NumeroRelationDeResponsableLegal(ANumeroEleve, AResponsableLegal1);
  const uint32_t relation2 = relations.NumeroRelationDeResponsableLegal(ANumeroEleve, AResponsableLegal2);
  // Both read before anything changes: a missing rank raises here.
  TypeRelationEleveResponsable copie1;
  TypeRelationEleveResponsable copie2;
  relations.LireArticle(relation1, copie1);
  relations.LireArticle(relation2, copie2);
  copie1.ResponsableLegal = AResponsableLegal2;
  copie2.ResponsableLegal = AResponsableLegal1;
  // The rank is a unique key of the pupil's legal links: both go before
  // either comes back with the other's rank.
  DansTransaction([&] {
    Supprimer(relation1);
    Supprimer(relation2);
    uint32_t cree = 0;
    CreerSurModele(copie1, cree);
    CreerSurModele(copie2, cree);
  });
}

IPtr<IResultat> TServiceRelationEleveResponsable::PermuterResponsablesLegauxDesEleves(
    TOpenArray<uint32_t> ANumerosEleves, uint32_t AResponsableLegal1, uint32_t AResponsableLegal2,
    TypeOptionOperationTableau AOption) {
  return OperationTableau(GenreTableau::Modification, Comptage::SansSucces, *BaseTrv().XiEleve(), ANumerosEleves,
                          AOption, [&](uint32_t ANumero) {
                            PermuterResponsablesLegaux(ANumero, AResponsableLegal1, AResponsableLegal2);
                          });
}

// ---- Resets

bool TServiceRelationEleveResponsable::ResponsableSecondCommePremier(
    const TypeRelationEleveResponsable& ARelation) const {
  const uint32_t premier = Xi().NumeroPremierResponsableLegal(ARelation.NumeroEleve);
  return premier == 0 || BaseTrv().XiResponsable()->AdressesDifferentes(premier, ARelation.NumeroResponsable);
}

void TServiceRelationEleveResponsable::ReinitialiserDestinatairesDesRelations(
    const TypeEnsembleCardinal* ARestriction) {
  TXiRelationEleveResponsable& relations = Xi();
  TXiResponsable& responsables = *BaseTrv().XiResponsable();
  // A: documents to send; B: no documents; F: meeting invitation; G: no
  // meeting invitation; C: guardians receiving; E: guardians whose paper
  // mail must be allowed.
  TypeEnsembleCardinal a, b, c, e, f, g;
  for (const uint32_t numero : NumerosArticles(relations)) {
    TypeRelationEleveResponsable relation;
    if (!relations.TryLireArticle(numero, relation)) continue;
    if (relation.ResponsableLegal == 1 || (relation.ResponsableLegal == 2 && ResponsableSecondCommePremier(relation))) {
      a.Ajouter(numero);
      f.Ajouter(numero);
      c.Ajouter(relation.NumeroResponsable);
    } else if (relation.ResponsableLegal == 2) {
      b.Ajouter(numero);
      if (BaseTrv().XiEleve()->EstRencontresSepareesDesResponsables(relation.NumeroEleve))
        f.Ajouter(numero);
      else
        g.Ajouter(numero);
    }
    if ((a.Contient(numero) || f.Contient(numero)) && !responsables.CourrierAutorise(relation.NumeroResponsable))
      e.Ajouter(relation.NumeroResponsable);
  }
  TypeEnsembleCardinal d;
  for (const uint32_t responsable : NumerosArticles(responsables))
    if (!c.Contient(responsable)) d.Ajouter(responsable);

  if (ARestriction != nullptr) {
    TypeEnsembleCardinal responsablesRetenus;
    for (const uint32_t numero : ARestriction->VersTableau()) {
      TypeRelationEleveResponsable relation;
      if (relations.TryLireArticle(numero, relation)) responsablesRetenus.Ajouter(relation.NumeroResponsable);
    }
    for (TypeEnsembleCardinal* liens : {&a, &f, &b, &g}) liens->Intersection(*ARestriction);
    for (TypeEnsembleCardinal* personnes : {&c, &d, &e}) personnes->Intersection(responsablesRetenus);
  }

  // Each change leaves the links and guardians that refuse it as they are:
  // the partial results are dropped.
  if (a.Count() > 0) {
    ModifierDestinataireBulletinTableau(a.VersTableau(), true, OOT_ContinuerSiErreur);
    ModifierDestinataireInfosEleveTableau(a.VersTableau(), true, OOT_ContinuerSiErreur);
    Service<IServiceResponsable>()->ModifierDestinataireInfosGeneralesTableau(c.VersTableau(), true,
                                                                               OOT_ContinuerSiErreur);
  }
  if (f.Count() > 0) ModifierDestinataireInfosRencontreTableau(f.VersTableau(), true, OOT_ContinuerSiErreur);
  if (e.Count() > 0)
    Service<IServiceResponsable>()->ModifierAutorisationCourrierPapierTableau(e.VersTableau(), true,
                                                                              OOT_ContinuerSiErreur);
  // The guardians outside C lose the general information only here: with
  // no link in B, they keep their flag.
  if (b.Count() > 0) {
    ModifierDestinataireBulletinTableau(b.VersTableau(), false, OOT_ContinuerSiErreur);
    ModifierDestinataireInfosEleveTableau(b.VersTableau(), false, OOT_ContinuerSiErreur);
    Service<IServiceResponsable>()->ModifierDestinataireInfosGeneralesTableau(d.VersTableau(), false,
                                                                               OOT_ContinuerSiErreur);
  }
  if (g.Count() > 0) ModifierDestinataireInfosRencontreTableau(g.VersTableau(), false, OOT_ContinuerSiErreur);
}

void TServiceRelationEleveResponsable::ReinitialiserDestinatairesBulletinRencontresEtInfosEleve() {
  ReinitialiserDestinatairesDesRelations(nullptr);
}

void TServiceRelationEleveResponsable::ReinitialiserDestinatairesBulletinRencontresEtInfosElevePourResponsablesDEleves(
    TOpenArray<uint32_t> ATableauEleves) {
  TXiRelationEleveResponsable& relations = Xi();
  TypeEnsembleCardinal liens;
  for (const uint32_t eleve : ATableauEleves) {
    const TDynArray<uint32_t> liensDeLEleve = relations.GetRelationsLegalesDEleve(eleve).VersTableau();
    for (const uint32_t numero : liensDeLEleve) {
      // The table's finder also gives the links of rank 0, which this
      // restriction leaves out.
      TypeRelationEleveResponsable relation;
      if (relations.TryLireArticle(numero, relation) && relation.ResponsableLegal != 0) liens.Ajouter(numero);
    }
  }
  ReinitialiserDestinatairesDesRelations(&liens);
}

void TServiceRelationEleveResponsable::ReinitialiserDestinatairesBulletinRencontresEtInfosElevePourResponsables(
    TOpenArray<uint32_t> ATableauResponsables) {
  TXiRelationEleveResponsable& relations = Xi();
  TypeEnsembleCardinal liens;
  for (const uint32_t responsable : ATableauResponsables)
    liens.UnionTableau(relations.GetRelationsDeResponsable(responsable).VersTableau());
  ReinitialiserDestinatairesDesRelations(&liens);
}

void TServiceRelationEleveResponsable::ReinitialiserAccesEspaceParents() {
  TXiRelationEleveResponsable& relations = Xi();
  TypeEnsembleCardinal avecAcces, sansAcces;
  for (const uint32_t numero : NumerosArticles(relations)) {
    TypeRelationEleveResponsable relation;
    if (!relations.TryLireArticle(numero, relation)) continue;
    if (relation.ResponsableLegal == 1 || (relation.ResponsableLegal == 2 && ResponsableSecondCommePremier(relation)))
      avecAcces.Ajouter(numero);
    else
      sansAcces.Ajouter(numero);
  }
  if (avecAcces.Count() > 0) ModifierAccesEspaceParentsTableau(avecAcces.VersTableau(), true, OOT_ContinuerSiErreur);
  if (sansAcces.Count() > 0) ModifierAccesEspaceParentsTableau(sansAcces.VersTableau(), false, OOT_ContinuerSiErreur);
}

// The array forms and one-field setters, generated from the declaration.
#include "services/interfaces/ServiceTrv_RelationEleveResponsable_Operations.inc"
