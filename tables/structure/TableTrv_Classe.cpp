#include "tables/structure/TableTrv_Classe.h"

#include "foundation/TypeEnsemble.h"
#include "platform/Assertions.h"
#include "tables/common/CleIndex.h"
#include "tables/settings/ParametresTrv_Annee.h"
#include "tables/settings/ParametresTrv_Notation.h"
#include "tables/common/RechercheSansAccents.h"
#include "tables/common/RessourcesTablesReference.h"
#include "tables/structure/TableTrv_Calendrier.h"
#include "tables/structure/TableTrv_ContraintesClasse.h"
#include "tables/administrative-import/TableTrv_DivisionGEP.h"
#include "tables/structure/TableTrv_EtablissementBase.h"
#include "tables/structure/TableTrv_ExamenScolaire.h"
#include "tables/structure/TableTrv_Filiere.h"
#include "tables/structure/TableTrv_MaquetteReleve.h"
#include "tables/structure/TableTrv_Niveau.h"
#include "tables/people/TableTrv_Professeur.h"

MK_DEFINIR_CLASSE(TXiClasse_Base, TXiClientServeur<TypeClasse>, nullptr)
MK_DEFINIR_CLASSE(TXiClasse, TXiClasse_Base, nullptr)

TXiClasse_Base::TXiClasse_Base(TParametresAnnee* AParametresAnnee, TParametresGrille* AParametresGrille,
                               TParametresNotation* AParametresNotation, TXiCalendrier* ACalendriers,
                               TXiContraintesClasse* AContraintes, TXiDivisionGEP* ADivisionsGEP,
                               TXiEtablissementBase* AEtablissementsBase, TXiExamenScolaire* AExamens,
                               TXiFiliere* AFilieres, TXiMaquetteReleve* AMaquettes, TXiNiveau* ANiveaux,
                               TXiProfesseur* AProfesseurs)
    : FParametresAnnee(AParametresAnnee),
      FParametresGrille(AParametresGrille),
      FParametresNotation(AParametresNotation),
      FCalendriers(ACalendriers),
      FContraintes(AContraintes),
      FDivisionsGEP(ADivisionsGEP),
      FEtablissementsBase(AEtablissementsBase),
      FExamens(AExamens),
      FFilieres(AFilieres),
      FMaquettes(AMaquettes),
      FNiveaux(ANiveaux),
      FProfesseurs(AProfesseurs) {
  FIndexNom = DeclarerIndex(true, {u"Nom"});
  FIndexVisibleEstExtraitNom = DeclarerIndex(false, {u"!Visible", u"!EstExtrait", u"Nom"});
  FIndexProfPrincipal = DeclarerIndex(false, {u"NumeroProfPrincipal"});
  FIndexProfPrincipal2 = DeclarerIndex(false, {u"NumeroProfPrincipal2"});
  FIndexDivisionGEP = DeclarerIndex(false, {u"NumeroDivisionGEP"});
  FIndexOrigineCreation =
      DeclarerIndexConditionnel<&TXiClasse_Base::ModeIndexationOrigineCreation>({u"OrigineCreation"});
  FIndexCalendrier = DeclarerIndex(false, {u"NumeroCalendrier"});
  FIndexContraintes = DeclarerIndex(false, {u"NumeroContraintes"});
  FIndexEtablissementBase = DeclarerIndex(false, {u"NumeroEtablissementBase"});
  FIndexExamenScolaire = DeclarerIndex(false, {u"NumeroExamenScolaire"});
  FIndexFiliere = DeclarerIndex(false, {u"NumeroFiliere"});
  FIndexMaquetteReleve = DeclarerIndex(false, {u"NumeroMaquetteReleve"});
  FIndexNiveau = DeclarerIndex(false, {u"NumeroNiveau"});
}

void TXiClasse_Base::DeclarerReferences() {
  TXiClientServeur<TypeClasse>::DeclarerReferences();
  DeclarerReference(u"NumeroCalendrier", FCalendriers, true);
  DeclarerReference(u"NumeroContraintes", FContraintes, false);
  DeclarerReference(u"NumeroDivisionGEP", FDivisionsGEP, true);
  DeclarerReference(u"NumeroEtablissementBase", FEtablissementsBase, false);
  DeclarerReference(u"NumeroExamenScolaire", FExamens, true);
  DeclarerReference(u"NumeroFiliere", FFilieres, true);
  DeclarerReference(u"NumeroMaquetteReleve", FMaquettes, false);
  DeclarerReference(u"NumeroNiveau", FNiveaux, true);
  DeclarerReference(u"NumeroProfPrincipal", FProfesseurs, true);
  DeclarerReference(u"NumeroProfPrincipal2", FProfesseurs, true);
}

void TXiClasse_Base::DeclarerValeursInterdites() {
  TXiClientServeur<TypeClasse>::DeclarerValeursInterdites();
  MK_ASSERT(FProfesseurs != nullptr, LoadResString(rsClassesSansTableLiee));
  // While the blank teacher is unknown there is nothing to forbid: forbidding
  // 0 would refuse every class without a principal teacher.
  const uint32_t professeurVide = FProfesseurs->GetNumeroProfesseurVide();
  if (professeurVide == 0) return;
  AjouterValeurInterdite(u"NumeroProfPrincipal", professeurVide);
  AjouterValeurInterdite(u"NumeroProfPrincipal2", professeurVide);
}

uint32_t TXiClasse_Base::NumeroClasseDeNom(const Chaine& ANom) { return NumeroDeCle(FIndexNom, {ANom}); }

TypeListeCardinal TXiClasse_Base::GetClassesDeCalendrier(uint32_t ANumero) {
  return ListeNumerosDeCle(FIndexCalendrier, {ANumero});
}
TypeListeCardinal TXiClasse_Base::GetClassesDeDivisionGEP(uint32_t ANumero) {
  return ListeNumerosDeCle(FIndexDivisionGEP, {ANumero});
}
TypeListeCardinal TXiClasse_Base::GetClassesDExamenScolaire(uint32_t ANumero) {
  return ListeNumerosDeCle(FIndexExamenScolaire, {ANumero});
}
TypeListeCardinal TXiClasse_Base::GetClassesDeFiliere(uint32_t ANumero) {
  return ListeNumerosDeCle(FIndexFiliere, {ANumero});
}
TypeListeCardinal TXiClasse_Base::GetClassesDeMaquetteReleve(uint32_t ANumero) {
  return ListeNumerosDeCle(FIndexMaquetteReleve, {ANumero});
}
TypeListeCardinal TXiClasse_Base::GetClassesDeNiveau(uint32_t ANumero) {
  return ListeNumerosDeCle(FIndexNiveau, {ANumero});
}
TypeListeCardinal TXiClasse_Base::GetClassesDeProfPrincipal(uint32_t ANumero) {
  return ListeNumerosDeCle(FIndexProfPrincipal, {ANumero});
}
TypeListeCardinal TXiClasse_Base::GetClassesDeProfPrincipal2(uint32_t ANumero) {
  return ListeNumerosDeCle(FIndexProfPrincipal2, {ANumero});
}

TXiClasse::TXiClasse(TParametresAnnee* AParametresAnnee, TParametresGrille* AParametresGrille,
                     TParametresNotation* AParametresNotation, TXiCalendrier* ACalendriers,
                     TXiContraintesClasse* AContraintes, TXiDivisionGEP* ADivisionsGEP,
                     TXiEtablissementBase* AEtablissementsBase, TXiExamenScolaire* AExamens, TXiFiliere* AFilieres,
                     TXiMaquetteReleve* AMaquettes, TXiNiveau* ANiveaux, TXiProfesseur* AProfesseurs)
    : TXiClasse_Base(AParametresAnnee, AParametresGrille, AParametresNotation, ACalendriers, AContraintes,
                     ADivisionsGEP, AEtablissementsBase, AExamens, AFilieres, AMaquettes, ANiveaux, AProfesseurs) {}

bool TXiClasse::EstModifiable(uint32_t ANumero) { return ANumero != FNumeroClasseVide; }

bool TXiClasse::EstSupprimable(uint32_t ANumero) { return ANumero != FNumeroClasseVide; }

void TXiClasse::Vider() {
  TXiClasse_Base::Vider();
  FNumeroClasseVide = 0;
}

void TXiClasse::InitialiserArticle(TypeClasse& AArticle) {
  TXiClasse_Base::InitialiserArticle(AArticle);
  MK_ASSERT(FParametresNotation != nullptr && FMaquettes != nullptr && FEtablissementsBase != nullptr,
            LoadResString(rsClassesSansTablesRequises));
  AArticle.OrigineCreation = OCCL_Utilisateur;
  AArticle.Visible = true;
  AArticle.GenreNotation = FParametresNotation->GetNotationParDefaut();
  AArticle.NumeroMaquetteReleve = FMaquettes->NumeroMaquetteStandard();
  AArticle.NumeroEtablissementBase = FEtablissementsBase->GetEtablissementPrincipal();
  AArticle.PublierBrevet = true;
  AArticle.PublierCompetence = true;
  AArticle.Couleur = cCouleurClasseParDefaut;
}

TypeModeIndexation TXiClasse::ModeIndexationOrigineCreation(const TypeClasse& AArticle) {
  return ::ModeIndexationOrigineCreation(AArticle.OrigineCreation, OCCL_Vide, OCCL_Vide);
}

uint32_t TXiClasse::ChercherParNom(const Chaine& ANom, bool ASansAccents) {
  if (!ASansAccents) return NumeroClasseDeNom(ANom);
  return NumeroSansAccents(FIndexNom, {ANom}, false);
}

TypeGenreNotation TXiClasse::GetGenreNotation(uint32_t ANumero) {
  const TypeClasse* classe = RecordSiExiste(*this, ANumero);
  return classe != nullptr ? classe->GenreNotation : TypeGenreNotation::Aucun;
}

uint32_t TXiClasse::GetNumeroNiveau(uint32_t ANumero) {
  const TypeClasse* classe = RecordSiExiste(*this, ANumero);
  return classe != nullptr ? classe->NumeroNiveau : 0;
}

uint32_t TXiClasse::GetNumeroProfPrincipal(uint32_t ANumero) {
  const TypeClasse* classe = RecordSiExiste(*this, ANumero);
  return classe != nullptr ? classe->NumeroProfPrincipal : 0;
}

uint32_t TXiClasse::GetNumeroProfPrincipal2(uint32_t ANumero) {
  const TypeClasse* classe = RecordSiExiste(*this, ANumero);
  return classe != nullptr ? classe->NumeroProfPrincipal2 : 0;
}

uint32_t TXiClasse::GetNumeroEtablissementBase(uint32_t ANumero) {
  const TypeClasse* classe = RecordSiExiste(*this, ANumero);
  return classe != nullptr ? classe->NumeroEtablissementBase : 0;
}

uint32_t TXiClasse::GetNumeroEtablissement(uint32_t ANumero) {
  MK_ASSERT(FEtablissementsBase != nullptr, LoadResString(rsClassesSansTableLiee));
  const uint32_t etablissementBase = GetNumeroEtablissementBase(ANumero);
  if (!FEtablissementsBase->ArticleExiste(etablissementBase)) return 0;
  return static_cast<const TypeEtablissementBase*>(FEtablissementsBase->RecordDeNumero(etablissementBase))
      ->NumeroEtablissement;
}

bool TXiClasse::EstClasseDeNiveauDOrigine(uint32_t ANumero, TypeOrigineCreationNiveau AOrigineNiveau) {
  MK_ASSERT(FNiveaux != nullptr, LoadResString(rsClassesSansTableLiee));
  const TypeClasse* classe = RecordSiExiste(*this, ANumero);
  // Without a predefined level of that origin, a class without level is not
  // of that level.
  const uint32_t niveau = FNiveaux->NumeroNiveauDeOrigine(AOrigineNiveau);
  return classe != nullptr && niveau != 0 && classe->NumeroNiveau == niveau;
}

bool TXiClasse::EstClasseDeTroisieme(uint32_t ANumero) {
  return EstClasseDeNiveauDOrigine(ANumero, TypeOrigineCreationNiveau::OCN_Pre_3EME);
}

bool TXiClasse::EstClasseDeCollege(uint32_t ANumero) {
  MK_ASSERT(FNiveaux != nullptr, LoadResString(rsClassesSansTableLiee));
  const TypeClasse* classe = RecordSiExiste(*this, ANumero);
  return classe != nullptr && FNiveaux->EstNiveauCollege(classe->NumeroNiveau);
}

bool TXiClasse::EstProfesseurPrincipal(uint32_t ANumeroClasse, uint32_t ANumeroProfesseur, int32_t AGenre) {
  MK_ASSERT(FProfesseurs != nullptr, LoadResString(rsClassesSansTableLiee));
  const TypeClasse* classe = RecordSiExiste(*this, ANumeroClasse);
  if (classe == nullptr || !FProfesseurs->ArticleExiste(ANumeroProfesseur)) return false;
  switch (AGenre) {
    case 0:
      return classe->NumeroProfPrincipal == ANumeroProfesseur || classe->NumeroProfPrincipal2 == ANumeroProfesseur;
    case 1:
      return classe->NumeroProfPrincipal == ANumeroProfesseur;
    case 2:
      return classe->NumeroProfPrincipal2 == ANumeroProfesseur;
    default:
      return false;
  }
}

TDateTime TXiClasse::GetDateDebutDernierePeriode(const TypeClasse& AClasse) {
  MK_ASSERT(FParametresAnnee != nullptr, LoadResString(rsClassesSansTableLiee));
  switch (AClasse.GenreNotation) {
    case TypeGenreNotation::Trimestrielle:
      return FParametresAnnee->GetDateFinPeriodeNotationOfficielle(TypePeriodeNotationOfficielle::SecondTrimestre) + 1;
    case TypeGenreNotation::Semestrielle:
      return FParametresAnnee->GetDateFinPeriodeNotationOfficielle(TypePeriodeNotationOfficielle::PremierSemestre) + 1;
    case TypeGenreNotation::Annuelle:
      return FParametresAnnee->GetPremiereDate();
    default:
      return 0;
  }
}

int32_t TXiClasse::NbClassesDeGenreNotation(TypeGenreNotation AGenre) {
  int32_t nombre = 0;
  for (uint32_t numero = 1; numero <= PlusGrandNumero(); ++numero) {
    const TypeClasse* classe = RecordSiExiste(*this, numero);
    if (classe != nullptr && numero != FNumeroClasseVide && classe->GenreNotation == AGenre) ++nombre;
  }
  return nombre;
}

uint32_t TXiClasse::GetNumeroNiveauCommun(const TypeListeCardinal& AClasses) {
  if (AClasses.Count() == 0) return 0;
  const uint32_t niveau = GetNumeroNiveau(AClasses.ElementDirect(0));
  for (int32_t i = 1; i < AClasses.Count(); ++i)
    if (GetNumeroNiveau(AClasses.ElementDirect(i)) != niveau) return 0;
  return niveau;
}

TypeListeCardinal TXiClasse::GetClassesVisibles() {
  TypeListeCardinal liste;
  TParcoursIndex parcours;
  InitParcoursIndex(parcours, FIndexVisibleEstExtraitNom);
  // Visible classes come first in this index: the walk stops at the first
  // hidden one.
  while (ParcoursSuivant(parcours)) {
    const auto* classe = static_cast<const TypeClasse*>(RecordDeNumero(parcours.NumeroCourant));
    if (!classe->Visible) break;
    if (parcours.NumeroCourant != FNumeroClasseVide) liste.Ajouter(parcours.NumeroCourant);
  }
  return liste;
}

int32_t TXiClasse::GetCouleur(uint32_t ANumero) {
  const TypeClasse* classe = RecordSiExiste(*this, ANumero);
  return classe != nullptr ? classe->Couleur : cCouleurClasseParDefaut;
}

int32_t TXiClasse::GetCouleurCommune(const TypeListeCardinal& AClasses) {
  if (AClasses.Count() == 0) return cCouleurClasseParDefaut;
  const int32_t couleur = GetCouleur(AClasses.ElementDirect(0));
  for (int32_t i = 1; i < AClasses.Count(); ++i)
    if (GetCouleur(AClasses.ElementDirect(i)) != couleur) return cCouleurClasseParDefaut;
  return couleur;
}

TypeListeCardinal TXiClasse::GetClassesParNom() {
  TypeListeCardinal liste;
  TParcoursIndex parcours;
  InitParcoursIndex(parcours, FIndexNom);
  while (ParcoursSuivant(parcours))
    if (parcours.NumeroCourant != FNumeroClasseVide) liste.Ajouter(parcours.NumeroCourant);
  return liste;
}

TypeListeCardinal TXiClasse::GetClassesDeNiveauParNom(uint32_t ANumeroNiveau) {
  TypeEnsembleCardinal duNiveau;
  const TypeListeCardinal classesDuNiveau = GetClassesDeNiveau(ANumeroNiveau);
  for (int32_t i = 0; i < classesDuNiveau.Count(); ++i) duNiveau.Ajouter(classesDuNiveau.ElementDirect(i));
  TypeListeCardinal liste;
  const TypeListeCardinal parNom = GetClassesParNom();
  for (int32_t i = 0; i < parNom.Count(); ++i)
    if (duNiveau.Contient(parNom.ElementDirect(i))) liste.Ajouter(parNom.ElementDirect(i));
  return liste;
}
