#include "services/forecast/ImplServiceTrv_StructureClassePrev.h"

#include "base/BaseXiTrv.h"
#include "foundation/Duree.h"
#include "link/ResultatsServices.h"
#include "queries/Requetes_Previsionnels.h"
#include "services/framework/Archetypes.h"
#include "services/framework/CadreService.h"
#include "services/interfaces/ServiceTrv_AlignementPrevisionnel.h"
#include "services/interfaces/ServiceTrv_RelationStructureServiceClassePrev.h"
#include "services/interfaces/ServiceTrv_ServicePrevisionnel.h"
#include "tables/forecast/TableTrv_ClassePrev.h"
#include "tables/forecast/TableTrv_RelationServicesPrevisionnels.h"
#include "tables/forecast/TableTrv_RelationStructureServiceClassePrev.h"
#include "tables/forecast/TableTrv_ServicePrevisionnel.h"
#include "tables/forecast/TableTrv_StructureClassePrev.h"

namespace {

const TypeDuree& DureeDuGenre(const TypeServicePrevisionnel& AService, TypeGenreDureePrev AGenreDuree) {
  switch (AGenreDuree) {
    case gdpDedoublee: return AService.DureeDedoublee;
    case gdpReduite: return AService.DureeReduite;
    default: return AService.DureeClasse;
  }
}

TypeListeCardinal ListeDeLEnsemble(const TypeEnsembleCardinal& AEnsemble) {
  TypeListeCardinal liste;
  for (int32_t i = 0; i < AEnsemble.Count(); ++i) liste.Ajouter(AEnsemble.Element(i));
  return liste;
}

}  // namespace

MK_DEFINIR_CADRE_SERVICE(TServiceStructureClassePrev, IServiceStructureClassePrev,
                         DescriptionServiceStructureClassePrev, cMasqueClientsTrvEtVlm)

const TResourceString rsStructureClassePrevNonRegroupables{"services.StructureClassePrevNonRegroupables",
                                                           u"Ces besoins ne sont pas regroupables"};
const TResourceString rsStructureClassePrevPasUnRegroupement{"services.StructureClassePrevPasUnRegroupement",
                                                             u"Ce besoin n'est pas un regroupement"};
const TResourceString rsStructureClassePrevAlignementImpossible{"services.StructureClassePrevAlignementImpossible",
                                                                u"Alignement impossible."};

TXiStructureClassePrev& TServiceStructureClassePrev::Xi() const { return *BaseTrv().XiStructureClassePrev(); }

// ---- Creation and plain changes

void TServiceStructureClassePrev::CreerSurModele(TypeStructureClassePrev& AStructureClassePrev, uint32_t& ANumeroCree) {
  ANumeroCree = Creation(Xi(), AStructureClassePrev);
}

void TServiceStructureClassePrev::Creer(uint32_t ANumeroDiscipline, TypeGenreDureePrev AGenreDuree,
                                        uint32_t ANombreStructures, uint32_t& ANumeroCree) {
  ANumeroCree = CreationInitialisee(Xi(), [&](TypeStructureClassePrev& AStructure) {
    AStructure.NumeroDiscipline = ANumeroDiscipline;
    AStructure.GenreDuree = AGenreDuree;
    AStructure.NombreStructures = AGenreDuree == gdpDedoublee ? 2u : ANombreStructures;
  });
}

IPtr<IResultat> TServiceStructureClassePrev::ModifierDisciplineTableau(
    TOpenArray<uint32_t> ATableauStructuresClassePrev, uint32_t ANumeroDiscipline, TypeOptionOperationTableau AOption) {
  return OperationTableau(GenreTableau::Modification, Comptage::Succes, Xi(), ATableauStructuresClassePrev, AOption,
                          [&](uint32_t ANumero) { ModifierDiscipline(ANumero, ANumeroDiscipline); });
}

IPtr<IResultat> TServiceStructureClassePrev::ModifierNombreStructuresTableau(
    TOpenArray<uint32_t> ATableauStructuresClassePrev, uint32_t ANombreStructures, TypeOptionOperationTableau AOption) {
  return OperationTableau(GenreTableau::Modification, Comptage::Succes, Xi(), ATableauStructuresClassePrev, AOption,
                          [&](uint32_t ANumero) { ModifierNombreStructures(ANumero, ANombreStructures); });
}

// ---- Structures of a forecast service

void TServiceStructureClassePrev::CreerDeServicePrevPourGenresDuree(uint32_t ANumeroServicePrev,
                                                                    TypeGenresDureePrev AGenresDureePrev) {
  TXiServicePrevisionnel& services = *BaseTrv().XiServicePrevisionnel();
  TXi::VerifierArticleExiste(&services, ANumeroServicePrev, true);
  DansTransaction([&] {
    TypeServicePrevisionnel service;
    services.LireArticle(ANumeroServicePrev, service);
    for (const TypeGenreDureePrev genre : {gdpClasse, gdpDedoublee, gdpReduite}) {
      if (!AGenresDureePrev.Contient(genre)) continue;
      if (TypeDuree::EstEgaleAReel(DureeDuGenre(service, genre), 0.0) || service.Desactive) continue;
      uint32_t structure = 0;
      Creer(service.NumeroDiscipline, genre, cNombreStructuresACalculer, structure);
      uint32_t lien = 0;
      Service<IServiceRelationStructureServiceClassePrev>()->Creer(structure, ANumeroServicePrev, lien);
    }
  });
}

void TServiceStructureClassePrev::SupprimerDeServicePrevPourGenresDuree(uint32_t ANumeroServicePrev,
                                                                        TypeGenresDureePrev AGenresDureePrev) {
  TBaseXiTrv& base = BaseTrv();
  TXi::VerifierArticleExiste(base.XiServicePrevisionnel(), ANumeroServicePrev, true);
  DansTransaction([&] {
    TXiRelationStructureServiceClassePrev& liens = *base.XiRelationStructureServiceClassePrev();
    // Taken once: the loop deletes structures and ties.
    const TDynArray<uint32_t> structures = liens.NumerosStructuresDeService(ANumeroServicePrev).VersTableau();
    for (const uint32_t numero : structures) {
      TypeStructureClassePrev structure;
      Xi().LireArticle(numero, structure);
      if (!AGenresDureePrev.Contient(structure.GenreDuree)) continue;
      const uint32_t lien = liens.NumeroRelation(numero, ANumeroServicePrev);
      if (base.RequetesPrevisionnels()->StructureAPlusieursServices(numero) && lien != 0)
        ServiceListeBase<IServiceRelationStructureServiceClassePrev>()->Supprimer(lien);
      else
        Supprimer(numero);
    }
  });
}

// ---- Groupings

void TServiceStructureClassePrev::AjouterFilsARealigner(uint32_t AService, TypeEnsembleCardinal& AServices) const {
  TBaseXiTrv& base = BaseTrv();
  TypeEnsembleCardinal fils;
  base.XiRelationServicesPrevisionnels()->NumerosServicesFils(AService, false, fils);
  for (int32_t i = 0; i < fils.Count(); ++i) {
    const uint32_t numero = fils.Element(i);
    TypeServicePrevisionnel service;
    base.XiServicePrevisionnel()->LireArticle(numero, service);
    if (!service.CreationManuelle || fils.Count() == 1) AServices.Ajouter(numero);
  }
}

void TServiceStructureClassePrev::Regrouper(TOpenArray<uint32_t> ATableauStructuresClassePrev,
                                            uint32_t& ANumeroStructure) {
  TBaseXiTrv& base = BaseTrv();
  TRequetesPrevisionnels& requetes = *base.RequetesPrevisionnels();
  TypeListeCardinal tableau;
  tableau.AjouterTableau(ATableauStructuresClassePrev);
  if (!requetes.StructuresRegroupables(tableau, tableau.Count() - 1))
    throw EArgumentInvalide(LoadResString(rsStructureClassePrevNonRegroupables));
  TXiRelationStructureServiceClassePrev& liens = *base.XiRelationStructureServiceClassePrev();
  const uint32_t cible = ATableauStructuresClassePrev[0];
  DansTransaction([&] {
    TypeEnsembleCardinal autres;
    autres.Assigner(ATableauStructuresClassePrev);
    autres.Enlever(cible);
    TypeEnsembleCardinal services;
    for (int32_t i = 0; i < autres.Count(); ++i) {
      const uint32_t structure = autres.Element(i);
      services.AjouterTableau(liens.NumerosServicesDeStructure(structure).VersTableau());
      Supprimer(structure);
    }
    const IPtr<IServiceRelationStructureServiceClassePrev> relations =
        ServiceListeBase<IServiceRelationStructureServiceClassePrev>();
    for (int32_t i = 0; i < services.Count(); ++i) {
      uint32_t lien = 0;
      relations->Creer(cible, services.Element(i), lien);
    }

    TypeEnsembleCardinal aRealigner;
    const TypeListeCardinal servicesCible = liens.NumerosServicesDeStructure(cible);
    for (int32_t i = 0; i < servicesCible.Count(); ++i) AjouterFilsARealigner(servicesCible.Element(i), aRealigner);
    if (aRealigner.Count() <= 1) return;

    const TDynArray<uint32_t> realignes = aRealigner.VersTableau();
    ServiceListeBase<IServiceServicePrevisionnel>()->DetacherTableauDAlignement(realignes, true, OOT_AnnulerSiErreur);
    TXiServicePrevisionnel& servicesPrev = *base.XiServicePrevisionnel();
    TypeEnsembleCardinal alignements;
    for (const uint32_t service : realignes) {
      const uint32_t alignement = servicesPrev.NumeroAlignementPrevDeService(service);
      if (alignement != 0) alignements.Ajouter(alignement);
    }
    if (alignements.Count() == 0)
      throw EOperationNonApplicable(LoadResString(rsStructureClassePrevAlignementImpossible));
    const uint32_t alignementCible = alignements.Extraire(0);

    TypeServicePrevisionnel premier;
    servicesPrev.LireArticle(aRealigner.Element(0), premier);
    TypeClassePrev classe;
    base.XiClassePrev()->LireArticle(premier.NumeroClassePrev, classe);
    const int32_t couleur = requetes.CouleurLibrePourNiveau(classe.NumeroNiveau);
    const TypeListeCardinal restants = ListeDeLEnsemble(alignements);
    const uint32_t matiere = requetes.MatiereCommuneDesAlignements(restants, restants.Count() - 1);
    ServiceListeBase<IServiceAlignementPrevisionnel>()->RegrouperTableauAvecCible(
        alignements.VersTableau(), alignementCible, matiere, couleur, OOT_AnnulerSiErreur);
  });
  ANumeroStructure = cible;
}

void TServiceStructureClassePrev::SupprimerLeRegroupement(uint32_t ANumeroStructureClassePrev) {
  TBaseXiTrv& base = BaseTrv();
  if (!base.RequetesPrevisionnels()->StructureAPlusieursServices(ANumeroStructureClassePrev))
    throw EArgumentInvalide(LoadResString(rsStructureClassePrevPasUnRegroupement));
  DansTransaction([&] {
    TypeStructureClassePrev structure;
    Xi().LireArticle(ANumeroStructureClassePrev, structure);
    const TypeGenreDureePrev genre = structure.GenreDuree;
    TypeEnsembleCardinal services;
    services.AjouterTableau(base.XiRelationStructureServiceClassePrev()
                                ->NumerosServicesDeStructure(ANumeroStructureClassePrev)
                                .VersTableau());
    Supprimer(ANumeroStructureClassePrev);
    TypeEnsembleCardinal aDetacher;
    for (int32_t i = 0; i < services.Count(); ++i) {
      const uint32_t service = services.Element(i);
      CreerDeServicePrevPourGenresDuree(service, TypeGenresDureePrev{genre});
      AjouterFilsARealigner(service, aDetacher);
    }
    ServiceListeBase<IServiceServicePrevisionnel>()->DetacherTableauDAlignement(aDetacher.VersTableau(), true,
                                                                                OOT_AnnulerSiErreur);
  });
}

// ---- Deletion

void TServiceStructureClassePrev::Supprimer(uint32_t ANumeroStructureClassePrev) {
  SuppressionEnCascade(Xi(), ANumeroStructureClassePrev, Controle::Existence, [&] {
    SupprimerLignes<IServiceRelationStructureServiceClassePrev>(
        BaseTrv()
            .XiRelationStructureServiceClassePrev()
            ->NumerosRelationsDeStructure(ANumeroStructureClassePrev)
            .VersTableau());
  });
}

// The array forms and one-field setters, generated from the declaration.
#include "services/interfaces/ServiceTrv_StructureClassePrev_Operations.inc"
