#include "services/structure/ImplServiceTrv_Classe.h"

#include "base/BaseXiTrv.h"
#include "foundation/ChaineUtil.h"
#include "link/ResultatsServices.h"
#include "platform/Chaines.h"
#include "platform/Texte.h"
#include "queries/Requetes_Classe.h"
#include "queries/Requetes_Competence.h"
#include "services/framework/Archetypes.h"
#include "services/framework/CadreService.h"
#include "services/interfaces/ServiceTrv_ClasseHistorique.h"
#include "services/interfaces/ServiceTrv_ContrainteMatiereClasse.h"
#include "services/interfaces/ServiceTrv_Disponibilite.h"
#include "services/interfaces/ServiceTrv_Groupe.h"
#include "services/interfaces/ServiceTrv_Historique.h"
#include "services/interfaces/ServiceTrv_Niveau.h"
#include "services/interfaces/ServiceTrv_RelationClassePilierDeCompetence.h"
#include "services/interfaces/ServiceTrv_RelationPeriodeNotationClasse.h"
#include "services/interfaces/ServiceTrv_RelationPersonnelRessource.h"
#include "tables/structure/TableTrv_Classe.h"
#include "tables/structure/TableTrv_ContraintesClasse.h"
#include "tables/administrative-import/TableTrv_DivisionGEP.h"
#include "tables/structure/TableTrv_EtablissementBase.h"
#include "tables/structure/TableTrv_ExamenScolaire.h"
#include "tables/structure/TableTrv_Filiere.h"
#include "tables/structure/TableTrv_Niveau.h"
#include "tables/people/TableTrv_Personnel.h"
#include "tables/people/TableTrv_Professeur.h"
#include "tables/structure/TableTrv_ClasseHistorique.h"
#include "tables/marks/TableTrv_Historique.h"
#include "tables/marks/TableTrv_PeriodeNotation.h"
#include "tables/marks/TableTrv_RelationPalierPilierDeCompetence.h"

MK_DEFINIR_CADRE_SERVICE(TServiceClasse, IServiceClasse, DescriptionServiceClasse, cMasqueClientsTrvEtVlm)

namespace {

// The two codes of the orientation entry dates: 1.0 resets a date to its
// default, 2.0 gives it its default only when it has none. Compared
// exactly: they are codes, not dates.
constexpr TDateTime cDateOrientationParDefaut = 1.0;
constexpr TDateTime cDateOrientationParDefautSiVide = 2.0;

// The predefined level that the first character of a class's name points
// at, or that its first three characters "SEC" (any case) do; False when
// the name points at none.
bool OrigineNiveauDuNomDeClasse(const Chaine& ANom, TypeOrigineCreationNiveau& AOrigine) {
  if (ANom.empty()) return false;
  switch (ANom[0]) {
    case u'6': AOrigine = TypeOrigineCreationNiveau::OCN_Pre_6EME; return true;
    case u'5': AOrigine = TypeOrigineCreationNiveau::OCN_Pre_5EME; return true;
    case u'4': AOrigine = TypeOrigineCreationNiveau::OCN_Pre_4EME; return true;
    case u'3': AOrigine = TypeOrigineCreationNiveau::OCN_Pre_3EME; return true;
    case u'2': AOrigine = TypeOrigineCreationNiveau::OCN_Pre_2ND; return true;
    case u'1': AOrigine = TypeOrigineCreationNiveau::OCN_Pre_1ERE; return true;
    case u'T':
    case u't': AOrigine = TypeOrigineCreationNiveau::OCN_Pre_TERMINALE; return true;
    default: break;
  }
  if (ANom.size() >= 3 && AnsiUpperCase(ANom.substr(0, 3)) == u"SEC") {
    AOrigine = TypeOrigineCreationNiveau::OCN_Pre_2ND;
    return true;
  }
  return false;
}

}  // namespace

TXiClasse& TServiceClasse::Xi() const { return *BaseTrv().XiClasse(); }

TDateTime TServiceClasse::DatePublierBrevetParDefaut(TypeGenreNotation AGenreNotation) const {
  TypeClasse classe{};
  classe.GenreNotation = AGenreNotation;
  return Xi().GetDateDebutDernierePeriode(classe);
}

// ---------------------------------------------------------------- creation

uint32_t TServiceClasse::ClasseHistoriqueDeNom(const Chaine& ANom) const {
  // The name as the code page holds it (what it cannot hold becomes "?"),
  // then compared by the French collator without case or accents.
  const Chaine nom = DepuisAnsi(VersAnsi(ANom));
  TXiClasseHistorique& historiques = *BaseTrv().XiClasseHistorique();
  TDynArray<uint32_t> numeros;
  historiques.GetNumerosArticles(numeros);
  for (const uint32_t numero : numeros) {
    TypeClasseHistorique classe;
    historiques.LireArticle(numero, classe);
    if (ChaineUtil::ComparerSansAccents(nom, classe.Nom) == 0) return numero;
  }
  return 0;
}

void TServiceClasse::ReprendreClasseHistorique(uint32_t ANumeroClasseHistorique, uint32_t ANumeroClasse) {
  TCardinalDynArray historiques;
  BaseTrv().XiHistorique()->NumerosHistoriquesDeClasse(ANumeroClasseHistorique, CH_ClasseHistorique, historiques);
  if (historiques.Length() > 0) {
    const IPtr<IServiceHistorique> service = ServiceListeBase<IServiceHistorique>();
    for (const uint32_t historique : historiques) service->ModifierNumeroClasse(historique, CH_Classe, ANumeroClasse);
  }
  ServiceListeBase<IServiceClasseHistorique>()->Supprimer(ANumeroClasseHistorique);
}

uint32_t TServiceClasse::NiveauDuNom(const Chaine& ANom) {
  TXiNiveau& niveaux = *BaseTrv().XiNiveau();
  uint32_t niveau = 0;
  TypeOrigineCreationNiveau origine;
  if (OrigineNiveauDuNomDeClasse(ANom, origine)) niveau = niveaux.NumeroNiveauDeOrigine(origine);
  const Chaine initiale = ANom.substr(0, 1);
  if (niveau == 0 && !ANom.empty()) niveau = niveaux.NumeroNiveauDeLibelle(initiale);
  if (niveau == 0) ServiceListeBase<IServiceNiveau>()->Creer(AnsiUpperCase(initiale), niveau);
  return niveau;
}

uint32_t TServiceClasse::CreerClasse(const TypeClasse& AClasse, bool ACreationClasseParDefaut) {
  TBaseXiTrv& base = BaseTrv();
  TypeClasse classe = AClasse;
  const uint32_t ancienne = ClasseHistoriqueDeNom(classe.Nom);
  if (classe.NumeroNiveau == 0) classe.NumeroNiveau = NiveauDuNom(classe.Nom);
  if (classe.DatePublierBrevet == 0) classe.DatePublierBrevet = DatePublierBrevetParDefaut(classe.GenreNotation);
  const uint32_t numero = Creation(Xi(), classe);

  if (!ACreationClasseParDefaut) {
    ServiceListeBase<IServiceDisponibilite>()->CopierArticle(GA_Classe, Xi().GetNumeroClasseVide(), numero,
                                                             OOT_ContinuerSiErreur);
    ServiceListeBase<IServiceContrainteMatiereClasse>()->InitialiserDeLaClasse(numero);
  }
  if (ancienne != 0) ReprendreClasseHistorique(ancienne, numero);

  uint32_t cree = 0;
  const IPtr<IServiceRelationPeriodeNotationClasse> periodes =
      ServiceListeBase<IServiceRelationPeriodeNotationClasse>();
  periodes->Creer(0, numero, cree);
  TDynArray<uint32_t> numerosPeriodes;
  base.XiPeriodeNotation()->GetNumerosArticles(numerosPeriodes);
  for (const uint32_t periode : numerosPeriodes) periodes->Creer(periode, numero, cree);

  if (classe.NumeroNiveau != 0) {
    TypeListeCardinal relations;
    base.RequetesCompetence()->RelationsPalierPilierDeNiveau(classe.NumeroNiveau, relations);
    if (relations.Count() > 0) {
      const IPtr<IServiceRelationClassePilierDeCompetence> competences =
          ServiceListeBase<IServiceRelationClassePilierDeCompetence>();
      for (const uint32_t numeroRelation : relations.VersTableau()) {
        TypeRelationPalierPilierDeCompetence relation;
        base.XiRelationPalierPilierDeCompetence()->LireArticle(numeroRelation, relation);
        competences->Creer(numero, relation.NumeroPilierDeCompetence, relation.NumeroPalier, cree);
      }
    }
  }

  TDynArray<uint32_t> personnels;
  base.XiPersonnel()->GetNumerosArticles(personnels);
  if (personnels.Length() > 0) {
    const IPtr<IServiceRelationPersonnelRessource> ressources =
        ServiceListeBase<IServiceRelationPersonnelRessource>();
    for (const uint32_t personnel : personnels) ressources->Creer(personnel, TypeGenreRessource::Classe, numero, cree);
  }
  return numero;
}

void TServiceClasse::Creer(const Chaine& ANom, bool ACreationClasseParDefaut, uint32_t& ANumeroCree) {
  uint32_t numero = 0;
  DansTransaction([&] {
    TypeContraintesClasse contraintes;
    TXiContraintesClasse& tableContraintes = *BaseTrv().XiContraintesClasse();
    tableContraintes.InitialiserArticle(contraintes);
    TypeClasse classe;
    Xi().InitialiserArticle(classe);
    classe.Nom = ANom;
    classe.NumeroContraintes = Creation(tableContraintes, contraintes);
    numero = CreerClasse(classe, ACreationClasseParDefaut);
  });
  ANumeroCree = numero;
}

void TServiceClasse::CreerInfosCompletAvecContraintes(
    const Chaine& ANom, const Chaine& AInfos, uint32_t AEffectif, uint32_t ANumeroCalendrier, uint32_t ANumeroNiveau,
    uint32_t ANumeroProfPrincipal, uint32_t ANumeroProfPrincipal2, uint32_t ANumeroDivisionGEP,
    const Chaine& ANomDivisionGEP, uint32_t ANumeroEtablissementBase, int32_t ACouleur,
    TypeContraintesClasse& AContraintesClasse, TypeGenreNotation AGenreNotation, uint32_t& ANumeroCree) {
  uint32_t numero = 0;
  DansTransaction([&] {
    TypeContraintesClasse contraintes = AContraintesClasse;
    TypeClasse classe;
    Xi().InitialiserArticle(classe);
    classe.Nom = ANom;
    classe.Infos = AInfos;
    classe.Effectif = AEffectif;
    classe.NumeroCalendrier = ANumeroCalendrier;
    classe.NumeroNiveau = ANumeroNiveau;
    classe.NumeroProfPrincipal = ANumeroProfPrincipal;
    classe.NumeroProfPrincipal2 = ANumeroProfPrincipal2;
    classe.NumeroDivisionGEP = ANumeroDivisionGEP;
    classe.NomDivisionGEP = ANomDivisionGEP;
    classe.NumeroEtablissementBase = ANumeroEtablissementBase;
    classe.Couleur = ACouleur;
    classe.GenreNotation = AGenreNotation;
    classe.NumeroContraintes = Creation(*BaseTrv().XiContraintesClasse(), contraintes);
    numero = CreerClasse(classe, false);
  });
  ANumeroCree = numero;
}

void TServiceClasse::ModifierNom(uint32_t ANumeroClasse, const Chaine& ANom) {
  DansTransaction([&] {
    Verifier(&Xi(), ANumeroClasse, Controle::Modifiable);
    TypeClasse classe;
    Xi().LireArticle(ANumeroClasse, classe);
    classe.Nom = ANom;
    const uint32_t ancienne = ClasseHistoriqueDeNom(ANom);
    if (ancienne != 0) ReprendreClasseHistorique(ancienne, ANumeroClasse);
    Ecriture(Xi(), ANumeroClasse, classe);
  });
}

// ------------------------------------------------------------ plain settings

void TServiceClasse::ModifierProfPrincipal(uint32_t ANumeroClasse, uint32_t ANumeroProfPrincipal) {
  BaseTrv().XiProfesseur()->VerifierArticleExiste(ANumeroProfPrincipal, true);
  Modification(Xi(), ANumeroClasse, [&](TypeClasse& AClasse) {
    if (ANumeroProfPrincipal == 0 || ANumeroProfPrincipal == AClasse.NumeroProfPrincipal2) {
      // The second main teacher moves up.
      AClasse.NumeroProfPrincipal = AClasse.NumeroProfPrincipal2;
      AClasse.NumeroProfPrincipal2 = 0;
    } else {
      AClasse.NumeroProfPrincipal = ANumeroProfPrincipal;
    }
  });
}

void TServiceClasse::ModifierProfPrincipal2(uint32_t ANumeroClasse, uint32_t ANumeroProfPrincipal2) {
  BaseTrv().XiProfesseur()->VerifierArticleExiste(ANumeroProfPrincipal2, true);
  Modification(Xi(), ANumeroClasse, [&](TypeClasse& AClasse) {
    if (AClasse.NumeroProfPrincipal != 0)
      AClasse.NumeroProfPrincipal2 = ANumeroProfPrincipal2;
    else
      AClasse.NumeroProfPrincipal = ANumeroProfPrincipal2;
  });
}

void TServiceClasse::ModifierDivisionGEP(uint32_t ANumeroClasse, uint32_t ANumeroDivisionGEP) {
  TBaseXiTrv& base = BaseTrv();
  Verifier(&Xi(), ANumeroClasse, Controle::Modifiable);
  base.XiDivisionGEP()->VerifierArticleExiste(ANumeroDivisionGEP, true);
  DansTransaction([&] {
    TypeClasse classe;
    Xi().LireArticle(ANumeroClasse, classe);
    classe.NumeroDivisionGEP = ANumeroDivisionGEP;
    if (ANumeroDivisionGEP != 0) {
      TypeDivisionGEP division;
      base.XiDivisionGEP()->LireArticle(ANumeroDivisionGEP, division);
      classe.NomDivisionGEP = division.Nom;
      if (classe.Effectif == 0) classe.Effectif = division.Effectif;
      if (division.NumeroEtablissementBase != 0) classe.NumeroEtablissementBase = division.NumeroEtablissementBase;
    } else {
      classe.NomDivisionGEP.clear();
    }
    Ecriture(Xi(), ANumeroClasse, classe);
    ServiceListeBase<IServiceGroupe>()->MettreAJourContratDeClasse(ANumeroClasse);
  });
}

void TServiceClasse::ModifierEtablissement(uint32_t ANumeroClasse, uint32_t ANumeroEtablissementBase) {
  BaseTrv().XiEtablissementBase()->VerifierArticleExiste(ANumeroEtablissementBase, false);
  ModificationChampSansControle(Xi(), ANumeroClasse, &TypeClasse::NumeroEtablissementBase, ANumeroEtablissementBase);
}

void TServiceClasse::ModifierExamenScolaire(uint32_t ANumeroClasse, uint32_t ANumeroExamenScolaire) {
  DansTransaction([&] {
    BaseTrv().XiExamenScolaire()->VerifierArticleExiste(ANumeroExamenScolaire, true);
    ModificationChamp(Xi(), ANumeroClasse, &TypeClasse::NumeroExamenScolaire, ANumeroExamenScolaire);
  });
}

void TServiceClasse::ModifierFiliere(uint32_t ANumeroClasse, uint32_t ANumeroFiliere) {
  BaseTrv().XiFiliere()->VerifierArticleExiste(ANumeroFiliere, true);
  ModificationChamp(Xi(), ANumeroClasse, &TypeClasse::NumeroFiliere, ANumeroFiliere);
}

void TServiceClasse::ModifierDatesSaisieOrientations(uint32_t ANumeroClasse, TypeSetDateSaisieOrientation AEnsembleDates,
                                                     TDateTime ADate) {
  TRequetesClasse& requetes = *BaseTrv().RequetesClasse();
  Modification(Xi(), ANumeroClasse, [&](TypeClasse& AClasse) {
    for (uint8_t i = DSO_Debut1iereDemandeFamille; i <= DSO_Decision; ++i) {
      const auto indice = static_cast<TypeDateSaisieOrientation>(i);
      if (!AEnsembleDates.Contient(indice)) continue;
      TDateTime& date = AClasse.DatesSaisieOrientations[i];
      if (ADate == cDateOrientationParDefaut)
        date = requetes.DateSaisieOrientationParDefaut(ANumeroClasse, indice);
      else if (ADate == cDateOrientationParDefautSiVide) {
        if (date == 0) date = requetes.DateSaisieOrientationParDefaut(ANumeroClasse, indice);
      } else
        date = ADate;
    }
  });
}

void TServiceClasse::ModifierPublierSaisieOrientations(uint32_t ANumeroClasse,
                                                       TypeSetPublierSaisieOrientation AEnsemblePublier,
                                                       bool APublier) {
  Modification(Xi(), ANumeroClasse, [&](TypeClasse& AClasse) {
    for (uint8_t i = PSO_DemandeFamille; i <= PSO_Decision; ++i)
      if (AEnsemblePublier.Contient(static_cast<TypePublierSaisieOrientation>(i)))
        AClasse.PublierSaisieOrientations[i] = APublier;
  });
}

IPtr<IResultat> TServiceClasse::ModifierPublierSaisieOrientationsTableau(
    TOpenArray<uint32_t> ATableauClasses, TypeSetPublierSaisieOrientation AEnsemblePublier, bool APublier,
    TypeOptionOperationTableau AOption) {
  return OperationTableau(GenreTableau::Modification, Comptage::Succes, Xi(), ATableauClasses, AOption,
                          [&](uint32_t N) { ModifierPublierSaisieOrientations(N, AEnsemblePublier, APublier); });
}

// The array forms and one-field setters, generated from the declaration.
#include "services/interfaces/ServiceTrv_Classe_Operations.inc"
