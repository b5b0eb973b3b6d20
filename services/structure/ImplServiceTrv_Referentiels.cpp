#include "services/structure/ImplServiceTrv_Referentiels.h"

#include "base/BaseXiTrv.h"
#include "datacore/Xi.h"
#include "services/framework/Archetypes.h"
#include "services/framework/CadreService.h"
#include "services/interfaces/ServiceTrv_AppreciationGenerique.h"
#include "services/interfaces/ServiceTrv_DivisionGEP.h"
#include "services/interfaces/ServiceTrv_Eleve.h"
#include "services/interfaces/ServiceTrv_Entreprise.h"
#include "services/interfaces/ServiceTrv_Groupe.h"
#include "services/interfaces/ServiceTrv_GroupeGEP.h"
#include "services/interfaces/ServiceTrv_InspecteurPedagogique.h"
#include "services/interfaces/ServiceTrv_MaitreDeStage.h"
#include "services/interfaces/ServiceTrv_Personnel.h"
#include "services/interfaces/ServiceTrv_Professeur.h"
#include "services/interfaces/ServiceTrv_RelationEleveGEPResponsableGEP.h"
#include "services/interfaces/ServiceTrv_RelationEleveResponsable.h"
#include "services/interfaces/ServiceTrv_RelationEtablissementLV1.h"
#include "services/interfaces/ServiceTrv_RelationFamille.h"
#include "services/interfaces/ServiceTrv_RelationProfAHE.h"
#include "services/interfaces/ServiceTrv_Responsable.h"
#include "services/interfaces/ServiceTrv_ResponsableGEP.h"
#include "services/interfaces/ServiceTrv_SousFamille.h"
#include "tables/common/CleIndex.h"
#include "tables/administrative-import/TableTrv_DivisionGEP.h"
#include "tables/people/TableTrv_Eleve.h"
#include "tables/structure/TableTrv_Groupe.h"
#include "tables/administrative-import/TableTrv_GroupeGEP.h"
#include "tables/people/TableTrv_InspecteurPedagogique.h"
#include "tables/people/TableTrv_Personnel.h"
#include "tables/people/TableTrv_Professeur.h"
#include "tables/administrative-import/TableTrv_RelationEleveGEPResponsableGEP.h"
#include "tables/people/TableTrv_RelationEleveResponsable.h"
#include "tables/people/TableTrv_Responsable.h"
#include "tables/administrative-import/TableTrv_ResponsableGEP.h"
#include "tables/marks/TableTrv_AppreciationGenerique.h"
#include "tables/internships/TableTrv_Entreprise.h"
#include "tables/internships/TableTrv_MaitreDeStage.h"
#include "tables/forecast/TableTrv_RelationEtablissementLV1.h"
#include "tables/timetable/TableTrv_RelationFamille.h"
#include "tables/people/TableTrv_RelationProfAHE.h"
#include "tables/structure/TableTrv_SousFamille.h"

// A namespace of their own: the sources of a layer are compiled in batches,
// where another unit's helpers of the same name would clash.
namespace ImplReferentiels {

// A deletion whose existence check runs inside its transaction, before the
// cascade: nothing of the cascade remains when any step fails.
void SuppressionEnTransaction(TServiceLocal& AService, TXiClientServeur_& ATable, uint32_t ANumero,
                              const std::function<void()>& ACascade) {
  AService.DansTransaction([&] {
    TServiceLocal::Verifier(&ATable, ANumero, Controle::Existence);
    ACascade();
    TServiceLocal::Suppression(ATable, ANumero, Controle::Aucun);
  });
}

}  // namespace ImplReferentiels

// The parts every service of the lists has alike: construction, the plain
// registration with the mask 10, its table and its interface.
#define MK_SERVICE_REFERENTIEL(AClasse, AInterface, ADescription, ATable, AAcces)     \
  MK_DEFINIR_CADRE_SERVICE(AClasse, AInterface, ADescription, cMasqueClientsTrvEtVlm) \
  ATable& AClasse::Xi() const { return *BaseTrv().AAcces(); }

// ---- civilities

MK_SERVICE_REFERENTIEL(TServiceCivilite, IServiceCivilite, DescriptionServiceCivilite, TXiCivilite, XiCivilite)

void TServiceCivilite::CreerSurModele(TypeCivilite& ACivilite, uint32_t& ANumeroCree) {
  ANumeroCree = Creation<TypeCivilite>(Xi(), ACivilite);
}

void TServiceCivilite::Creer(const Chaine& ANomCivilite, uint32_t& ANumeroCree) {
  ANumeroCree = CreationInitialisee<TypeCivilite>(Xi(), [&](TypeCivilite& ACivilite) { ACivilite.Nom = ANomCivilite; });
}

void TServiceCivilite::Supprimer(uint32_t ANumeroCivilite) {
  SuppressionEnCascade(Xi(), ANumeroCivilite, Controle::Supprimable, [&] {
    TBaseXiTrv& base = BaseTrv();
    const uint32_t n = ANumeroCivilite;
    Service<IServiceInspecteurPedagogique>()->ModifierCiviliteTableau(
        base.XiInspecteurPedagogique()->GetInspecteursDeCivilite(n).VersTableau(), 0, OOT_AnnulerSiErreur);
    Service<IServiceResponsable>()->ModifierCiviliteTableau(
        base.XiResponsable()->GetResponsablesDeCivilite(n).VersTableau(), 0, OOT_AnnulerSiErreur);
    Service<IServicePersonnel>()->ModifierCiviliteTableau(base.XiPersonnel()->GetPersonnelsDeCivilite(n).VersTableau(),
                                                          0, OOT_AnnulerSiErreur);
    Service<IServiceProfesseur>()->ModifierCiviliteTableau(
        base.XiProfesseur()->GetProfesseursDeCivilite(n).VersTableau(), 0, OOT_AnnulerSiErreur);
    Service<IServiceResponsableGEP>()->ModifierCiviliteTableau(
        base.XiResponsableGEP()->NumerosResponsablesDeCivilite(n).VersTableau(), 0, OOT_AnnulerSiErreur);
    Service<IServiceMaitreDeStage>()->ModifierCiviliteTableau(
        base.XiMaitreDeStage()->NumerosMaitresDeStageDeCivilite(n), 0, OOT_AnnulerSiErreur);
    const TCardinalDynArray entreprises = base.XiEntreprise()->NumerosEntreprisesDeCivilite(n);
    if (entreprises.Length() == 0) return;
    const IPtr<IServiceEntreprise> service = Service<IServiceEntreprise>();
    for (const uint32_t entreprise : entreprises) service->ModifierCiviliteResponsable(entreprise, 0);
  });
}

// ---- kinship links

MK_SERVICE_REFERENTIEL(TServiceLienParente, IServiceLienParente, DescriptionServiceLienParente, TXiLienParente,
                       XiLienParente)

void TServiceLienParente::CreerSurModele(TypeLienParente& ALienParente, uint32_t& ANumeroCree) {
  ANumeroCree = Creation<TypeLienParente>(Xi(), ALienParente);
}

void TServiceLienParente::Creer(const Chaine& ALibelleLong, uint32_t& ANumeroCree) {
  ANumeroCree =
      CreationInitialisee<TypeLienParente>(Xi(), [&](TypeLienParente& ALien) { ALien.LibelleLong = ALibelleLong; });
}

void TServiceLienParente::Supprimer(uint32_t ANumeroLienParente) {
  SuppressionEnCascade(Xi(), ANumeroLienParente, Controle::Existence, [&] {
    TBaseXiTrv& base = BaseTrv();
    Service<IServiceRelationEleveGEPResponsableGEP>()->ModifierLienParenteTableau(
        base.XiRelationEleveGEPResponsableGEP()->NumerosRelationsDeLienParente(ANumeroLienParente).VersTableau(), 0,
        OOT_AnnulerSiErreur);
    Service<IServiceRelationEleveResponsable>()->ModifierLienParenteTableau(
        base.XiRelationEleveResponsable()->GetRelationsDeLienParente(ANumeroLienParente).VersTableau(), 0,
        OOT_AnnulerSiErreur);
  });
}

// ---- families

MK_SERVICE_REFERENTIEL(TServiceFamille, IServiceFamille, DescriptionServiceFamille, TXiFamille, XiFamille)

void TServiceFamille::Creer(const Chaine& ANom, TypeGenresFamille AGenresFamille, uint32_t& ANumeroCree) {
  ANumeroCree = CreationInitialisee<TypeFamille>(Xi(), [&](TypeFamille& AFamille) {
    AFamille.Nom = ANom;
    AFamille.GenresFamille = AGenresFamille;
  });
}

void TServiceFamille::AjouterGenre(uint32_t ANumeroFamille, TypeGenreFamille AGenreFamille) {
  TypeFamille famille;
  Xi().LireArticle(ANumeroFamille, famille);
  famille.GenresFamille.Inclure(AGenreFamille);
  Ecriture(Xi(), ANumeroFamille, famille);
}

void TServiceFamille::ModifierGenres(uint32_t ANumeroFamille, TypeGenresFamille AGenres) {
  Modification(Xi(), ANumeroFamille, [&](TypeFamille& AFamille) {
    // A family of no kind of element could sort nothing.
    if (AGenres.EstVide()) LeverResultatModificationImpossible(&Xi());
    AFamille.GenresFamille = AGenres;
  });
}

void TServiceFamille::Supprimer(uint32_t ANumeroFamille) {
  ImplReferentiels::SuppressionEnTransaction(*this, Xi(), ANumeroFamille, [&] {
    TBaseXiTrv& base = BaseTrv();
    TCardinalDynArray sousFamilles;
    base.XiSousFamille()->NumerosSousFamillesDeFamille(ANumeroFamille, sousFamilles);
    Service<IServiceSousFamille>()->SupprimerTableau(sousFamilles, OOT_AnnulerSiErreur);
    TCardinalDynArray relations;
    base.XiRelationFamille()->NumerosRelationsDeFamille(ANumeroFamille, relations);
    Service<IServiceRelationFamille>()->SupprimerTableau(relations, OOT_AnnulerSiErreur);
  });
}

// ---- generic families

MK_SERVICE_REFERENTIEL(TServiceFamilleGenerique, IServiceFamilleGenerique, DescriptionServiceFamilleGenerique,
                       TXiFamilleGenerique, XiFamilleGenerique)

void TServiceFamilleGenerique::CreerSurModele(TypeFamilleGenerique& AFamilleGenerique, uint32_t& ANumeroCree) {
  ANumeroCree = Creation<TypeFamilleGenerique>(Xi(), AFamilleGenerique);
}

void TServiceFamilleGenerique::Creer(TypeGenreFamilleGenerique AGenre, const Chaine& ALibelle,
                                     uint32_t ANumeroProfesseur, uint32_t& ANumeroCree) {
  TXi::VerifierArticleExiste(BaseTrv().XiProfesseur(), ANumeroProfesseur, true);
  ANumeroCree = CreationInitialisee<TypeFamilleGenerique>(Xi(), [&](TypeFamilleGenerique& AFamille) {
    AFamille.Genre = AGenre;
    AFamille.Libelle = ALibelle;
    AFamille.NumeroProfesseur = ANumeroProfesseur;
  });
}

void TServiceFamilleGenerique::Supprimer(uint32_t ANumeroFamilleGenerique) {
  SuppressionEnCascade(Xi(), ANumeroFamilleGenerique, Controle::Existence, [&] {
    TCardinalDynArray appreciations;
    BaseTrv().XiAppreciationGenerique()->NumerosAppreciationsDeFamille(ANumeroFamilleGenerique, appreciations);
    Service<IServiceAppreciationGenerique>()->SupprimerTableau(appreciations, OOT_AnnulerSiErreur);
  });
}

// ---- staff functions

MK_SERVICE_REFERENTIEL(TServiceFonctionPersonnel, IServiceFonctionPersonnel, DescriptionServiceFonctionPersonnel,
                       TXiFonctionPersonnel, XiFonctionPersonnel)

void TServiceFonctionPersonnel::CreerSurModele(TypeFonctionPersonnel& AFonctionPersonnel, uint32_t& ANumeroCree) {
  ANumeroCree = Creation<TypeFonctionPersonnel>(Xi(), AFonctionPersonnel);
}

void TServiceFonctionPersonnel::Creer(const Chaine& ANom, TypeGenreFonctionPersonnel AGenreFonction,
                                      uint32_t& ANumeroCree) {
  ANumeroCree = CreationInitialisee<TypeFonctionPersonnel>(Xi(), [&](TypeFonctionPersonnel& AFonction) {
    AFonction.Nom = ANom;
    AFonction.GenreFonction = AGenreFonction;
  });
}

void TServiceFonctionPersonnel::ModifierTousLesChamps(uint32_t ANumeroFonctionPersonnel,
                                                      TypeOrigineCreationFonctionPersonnel AOrigineCreation,
                                                      const Chaine& ANom, TypeGenreFonctionPersonnel AGenreFonction) {
  Modification(Xi(), ANumeroFonctionPersonnel, [&](TypeFonctionPersonnel& AFonction) {
    AFonction.OrigineCreation = AOrigineCreation;
    AFonction.Nom = ANom;
    AFonction.GenreFonction = AGenreFonction;
  });
}

void TServiceFonctionPersonnel::Supprimer(uint32_t ANumeroFonctionPersonnel) {
  Suppression(Xi(), ANumeroFonctionPersonnel, Controle::Supprimable);
}

// ---- teacher functions

MK_SERVICE_REFERENTIEL(TServiceFonctionProf, IServiceFonctionProf, DescriptionServiceFonctionProf, TXiFonctionProf,
                       XiFonctionProf)

void TServiceFonctionProf::CreerSurModele(TypeFonctionProf& AFonctionProf, uint32_t& ANumeroCree) {
  ANumeroCree = Creation<TypeFonctionProf>(Xi(), AFonctionProf);
}

void TServiceFonctionProf::Creer(TypeOrigineCreationFonctionProf AOrigineCreation, const Chaine& ALibelle,
                                 uint32_t& ANumeroCree) {
  ANumeroCree = CreationInitialisee<TypeFonctionProf>(Xi(), [&](TypeFonctionProf& AFonction) {
    AFonction.OrigineCreation = AOrigineCreation;
    AFonction.Libelle = ALibelle;
  });
}

void TServiceFonctionProf::Supprimer(uint32_t ANumeroFonctionProf) {
  SuppressionEnCascade(Xi(), ANumeroFonctionProf, Controle::Supprimable, [&] {
    Service<IServiceProfesseur>()->ModifierFonctionProfTableau(
        BaseTrv().XiProfesseur()->GetProfesseursDeFonctionProf(ANumeroFonctionProf).VersTableau(), 0,
        OOT_AnnulerSiErreur);
  });
}

// ---- grades

MK_SERVICE_REFERENTIEL(TServiceGrade, IServiceGrade, DescriptionServiceGrade, TXiGrade, XiGrade)

void TServiceGrade::CreerSurModele(TypeGrade& AGrade, uint32_t& ANumeroCree) {
  ANumeroCree = Creation<TypeGrade>(Xi(), AGrade);
}

void TServiceGrade::Creer(const Chaine& ALibelle, uint32_t& ANumeroCree) {
  ANumeroCree = CreationInitialisee<TypeGrade>(Xi(), [&](TypeGrade& AGrade) { AGrade.Libelle = ALibelle; });
}

void TServiceGrade::Supprimer(uint32_t ANumeroGrade) {
  SuppressionEnCascade(Xi(), ANumeroGrade, Controle::Supprimable, [&] {
    Service<IServiceProfesseur>()->ModifierGradeTableau(
        BaseTrv().XiProfesseur()->GetProfesseursDeGrade(ANumeroGrade).VersTableau(), 0, OOT_AnnulerSiErreur);
  });
}

// ---- AHE entries

MK_SERVICE_REFERENTIEL(TServiceAHE, IServiceAHE, DescriptionServiceAHE, TXiAHE, XiAHE)

void TServiceAHE::CreerSurModele(TypeAHE& AAHE, uint32_t& ANumeroCree) { ANumeroCree = Creation<TypeAHE>(Xi(), AAHE); }

void TServiceAHE::ModifierCode(uint32_t ANumeroAHE, const Chaine& ACode) {
  ModificationChampSansControle(Xi(), ANumeroAHE, &TypeAHE::Code, ACode);
}

void TServiceAHE::Supprimer(uint32_t ANumeroAHE) {
  ImplReferentiels::SuppressionEnTransaction(*this, Xi(), ANumeroAHE, [&] {
    TCardinalDynArray relations;
    BaseTrv().XiRelationProfAHE()->NumerosRelationsDAHE(ANumeroAHE, relations);
    Service<IServiceRelationProfAHE>()->SupprimerTableau(relations, OOT_AnnulerSiErreur);
  });
}

// ---- first modern languages

MK_SERVICE_REFERENTIEL(TServiceLV1, IServiceLV1, DescriptionServiceLV1, TXiLV1, XiLV1)

void TServiceLV1::CreerSurModele(TypeLV1& ALV1, uint32_t& ANumeroCree) { ANumeroCree = Creation<TypeLV1>(Xi(), ALV1); }

void TServiceLV1::Creer(const Chaine& ALibelle, uint32_t& ANumeroCree) {
  ANumeroCree = CreationInitialisee<TypeLV1>(Xi(), [&](TypeLV1& ALV1) { ALV1.Libelle = ALibelle; });
}

void TServiceLV1::Modifier(uint32_t ANumeroLV1, TypeLV1& ALV1) {
  RemplacementSurModele<TypeLV1>(Xi(), ANumeroLV1, ALV1);
}

void TServiceLV1::Supprimer(uint32_t ANumeroLV1) {
  SuppressionEnCascade(Xi(), ANumeroLV1, Controle::Existence, [&] {
    TCardinalDynArray relations;
    BaseTrv().XiRelationEtablissementLV1()->NumerosRelationsDeLV1(ANumeroLV1, relations);
    if (relations.Length() == 0) return;
    Service<IServiceRelationEtablissementLV1>()->SupprimerTableau(relations, OOT_AnnulerSiErreur);
  });
}

// ---- natures of budget support

MK_SERVICE_REFERENTIEL(TServiceNatureSupport, IServiceNatureSupport, DescriptionServiceNatureSupport, TXiNatureSupport,
                       XiNatureSupport)

void TServiceNatureSupport::CreerSurModele(TypeNatureSupport& ANatureSupport, uint32_t& ANumeroCree) {
  ANumeroCree = Creation<TypeNatureSupport>(Xi(), ANatureSupport);
}

void TServiceNatureSupport::Creer(const Chaine& ALibelle, uint32_t& ANumeroCree) {
  ANumeroCree =
      CreationInitialisee<TypeNatureSupport>(Xi(), [&](TypeNatureSupport& ANature) { ANature.Libelle = ALibelle; });
}

void TServiceNatureSupport::Supprimer(uint32_t ANumeroNatureSupport) {
  SuppressionEnCascade(Xi(), ANumeroNatureSupport, Controle::Supprimable, [&] {
    Service<IServiceProfesseur>()->ModifierNatureSupportTableau(
        BaseTrv().XiProfesseur()->GetProfesseursDeNatureSupport(ANumeroNatureSupport).VersTableau(), 0,
        OOT_AnnulerSiErreur);
  });
}

// ---- insurance companies

MK_SERVICE_REFERENTIEL(TServiceCompagnieAssurance, IServiceCompagnieAssurance, DescriptionServiceCompagnieAssurance,
                       TXiCompagnieAssurance, XiCompagnieAssurance)

void TServiceCompagnieAssurance::CreerSurModele(TypeCompagnieAssurance& ACompagnieAssurance, uint32_t& ANumeroCree) {
  ANumeroCree = Creation<TypeCompagnieAssurance>(Xi(), ACompagnieAssurance);
}

void TServiceCompagnieAssurance::Creer(const Chaine& ANom, uint32_t& ANumeroCree) {
  ANumeroCree = CreationInitialisee<TypeCompagnieAssurance>(
      Xi(), [&](TypeCompagnieAssurance& ACompagnie) { ACompagnie.Nom = ANom; });
}

void TServiceCompagnieAssurance::Supprimer(uint32_t ANumeroCompagnieAssurance) {
  SuppressionEnCascade(Xi(), ANumeroCompagnieAssurance, Controle::Supprimable, [&] {
    TBaseXiTrv& base = BaseTrv();
    const TCardinalDynArray entreprises =
        base.XiEntreprise()->NumerosEntreprisesDeCompagnieAssurance(ANumeroCompagnieAssurance);
    if (entreprises.Length() != 0) {
      const IPtr<IServiceEntreprise> service = Service<IServiceEntreprise>();
      for (const uint32_t entreprise : entreprises) service->ModifierCompagnieAssurance(entreprise, 0);
    }
    const TCardinalDynArray eleves =
        base.XiEleve()->GetElevesDeCompagnieAssurance(ANumeroCompagnieAssurance).VersTableau();
    if (eleves.Length() != 0) {
      const IPtr<IServiceEleve> service = Service<IServiceEleve>();
      for (const uint32_t eleve : eleves) service->ModifierCompagnieAssurance(eleve, 0);
    }
  });
}

// ---- contracts

MK_SERVICE_REFERENTIEL(TServiceContrat, IServiceContrat, DescriptionServiceContrat, TXiContrat, XiContrat)

void TServiceContrat::CreerSurModele(TypeContrat& AContrat, uint32_t& ANumeroCree) {
  ANumeroCree = Creation<TypeContrat>(Xi(), AContrat);
}

void TServiceContrat::Creer(const Chaine& ACode, uint32_t& ANumeroCree) {
  ANumeroCree = CreationInitialisee<TypeContrat>(Xi(), [&](TypeContrat& AContrat) { AContrat.Code = ACode; });
}

void TServiceContrat::Supprimer(uint32_t ANumeroContrat) {
  SuppressionEnCascade(Xi(), ANumeroContrat, Controle::Supprimable, [&] {
    TBaseXiTrv& base = BaseTrv();
    const uint32_t vide = Xi().NumeroContratVide();
    Service<IServiceGroupe>()->ModifierContratTableau(
        base.XiGroupe()->GetGroupesDeContrat(ANumeroContrat).VersTableau(), vide, OOT_AnnulerSiErreur);
    Service<IServiceGroupeGEP>()->ModifierContratTableau(
        base.XiGroupeGEP()->GetGroupesGEPDeContrat(ANumeroContrat).VersTableau(), vide, OOT_AnnulerSiErreur);
    Service<IServiceDivisionGEP>()->ModifierContratTableau(
        TableauNumerosDeCle(base.XiDivisionGEP()->FIndexNumeroContrat, {ANumeroContrat}), vide, OOT_AnnulerSiErreur);
  });
}

#undef MK_SERVICE_REFERENTIEL

// The array forms and one-field setters, generated from the declaration.
#include "services/interfaces/ServiceTrv_AHE_Operations.inc"
#include "services/interfaces/ServiceTrv_Civilite_Operations.inc"
#include "services/interfaces/ServiceTrv_CompagnieAssurance_Operations.inc"
#include "services/interfaces/ServiceTrv_Famille_Operations.inc"
#include "services/interfaces/ServiceTrv_FamilleGenerique_Operations.inc"
#include "services/interfaces/ServiceTrv_FonctionPersonnel_Operations.inc"
#include "services/interfaces/ServiceTrv_FonctionProf_Operations.inc"
#include "services/interfaces/ServiceTrv_Grade_Operations.inc"
#include "services/interfaces/ServiceTrv_LienParente_Operations.inc"
#include "services/interfaces/ServiceTrv_NatureSupport_Operations.inc"
