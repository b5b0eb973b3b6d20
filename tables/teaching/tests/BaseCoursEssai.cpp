#include "tables/teaching/tests/BaseCoursEssai.h"

#include "platform/Texte.h"

MK_DEFINIR_CLASSE(TBaseXiCoursEssai, TBaseXiMatieresEssai, nullptr)

void TBaseXiCoursEssai::CreerTables() {
  TBaseXiMatieresEssai::CreerTables();
  ModalitesGEP = new TXiModaliteGEP();
  AjouterTable(ModalitesGEP);
  Calendriers = new TXiCalendrier();
  AjouterTable(Calendriers);
  Alternances = new TXiAlternance();
  AjouterTable(Alternances);
  LibellesCours = new TXiLibelleCours();
  AjouterTable(LibellesCours);
  Modalites = new TXiModalite(ModalitesGEP);
  AjouterTable(Modalites);
  Ponderations = new TXiPonderation();
  AjouterTable(Ponderations);
  Sites = new TXiSite();
  AjouterTable(Sites);
  Cours = new TXiCours(Alternances, Calendriers, LibellesCours, Matieres, Modalites, Ponderations, Sites);
  AjouterTable(Cours);
  PeriodesCalendrier = new TXiPeriodeCalendrier();
  AjouterTable(PeriodesCalendrier);
  Relations = new TXiRelationAlternancePeriodeCalendrierCalendrier(Alternances, Calendriers, PeriodesCalendrier);
  AjouterTable(Relations);
  JoursFeries = new TXiJourFerie();
  AjouterTable(JoursFeries);
}

TBaseCoursEssai::TBaseCoursEssai() : Base(TBaseXi::Creer<TBaseXiCoursEssai>(0)) {
  Base->Previsionnel->Initialiser();
  Matieres = Base->Matieres;
  ModalitesGEP = Base->ModalitesGEP;
  Calendriers = Base->Calendriers;
  Alternances = Base->Alternances;
  LibellesCours = Base->LibellesCours;
  Modalites = Base->Modalites;
  Ponderations = Base->Ponderations;
  Sites = Base->Sites;
  Cours = Base->Cours;
  PeriodesCalendrier = Base->PeriodesCalendrier;
  Relations = Base->Relations;
  JoursFeries = Base->JoursFeries;
}

void TBaseCoursEssai::CreerLignesInitiales() {
  TypeMatiere matiereVide;
  Matieres->InitialiserArticle(matiereVide);
  uint32_t numeroMatiereVide = Matieres->NumeroMatiereDeLibelleEtCode(u"", u"");
  if (numeroMatiereVide == 0) numeroMatiereVide = Matieres->Creer(matiereVide);
  Matieres->SetNumeroMatiereVide(numeroMatiereVide);

  const auto alternance = [this](const char16_t* ACode, TypeOrigineCreationAlternance AOrigine) {
    uint32_t numero = Alternances->NumeroAlternanceDOrigine(AOrigine);
    if (numero == 0) numero = CreerAlternance(ACode, AOrigine);
    Alternances->SetNumeroAlternancePredefinie(AOrigine, numero);
  };
  alternance(u"", OCA_Vide);
  alternance(u"H", OCA_Pre_H);

  const auto modalite = [this](const char16_t* ACode, TypeOrigineCreationModalite AOrigine) {
    uint32_t numero = Modalites->NumeroModaliteDOrigine(AOrigine);
    if (numero == 0) {
      TypeModalite m;
      Modalites->InitialiserArticle(m);
      m.Code = ACode;
      m.OrigineCreation = AOrigine;
      numero = Modalites->Creer(m);
    }
    return numero;
  };
  Modalites->SetNumeroModaliteVide(modalite(u"", OCMod_Vide));
  Modalites->SetNumeroModaliteCG(modalite(u"CG", OCMod_Pre_CG));

  TypePonderation ponderation;
  Ponderations->InitialiserArticle(ponderation);
  ponderation.Numerateur = 1;
  ponderation.Denominateur = 1;
  const uint32_t ponderationParDefaut = Ponderations->Creer(ponderation);
  Ponderations->SetNumeroPonderationParDefaut(ponderationParDefaut);
  Ponderations->AjouterPonderationProtegee(ponderationParDefaut);

  TypeSite site;
  Sites->InitialiserArticle(site);
  site.Nom = u"Principal";
  site.OrigineCreation = OCS_Pre_Principal;
  Sites->SetNumeroSitePrincipal(Sites->Creer(site));

  const uint32_t annee = CreerPeriode(u"Année", DomaineCoursEssai(1, 52), OCPC_Pre_AnneeComplete);
  PeriodesCalendrier->SetNumeroPeriodeAnneeComplete(annee);
  Relations->SetNumeroRelationVide(
      CreerRelation(Alternances->NumeroAlternancePredefinie(OCA_Vide), annee, 0, OCRAPCC_Vide));
}

uint32_t TBaseCoursEssai::CreerAlternance(const char16_t* ACode, TypeOrigineCreationAlternance AOrigine) {
  TypeAlternance alternance;
  Alternances->InitialiserArticle(alternance);
  alternance.Code = ACode;
  alternance.OrigineCreation = AOrigine;
  return Alternances->Creer(alternance);
}

uint32_t TBaseCoursEssai::CreerCalendrier(const char16_t* ALibelle, uint32_t ARang) {
  TypeCalendrier calendrier;
  Calendriers->InitialiserArticle(calendrier);
  calendrier.Libelle = ALibelle;
  calendrier.Rang = ARang;
  return Calendriers->Creer(calendrier);
}

uint32_t TBaseCoursEssai::CreerPeriode(const char16_t* ALibelle, const TypeDomaine& ADomaine,
                                       TypeOrigineCreationPeriodeCalendrier AOrigine) {
  TypePeriodeCalendrier periode;
  PeriodesCalendrier->InitialiserArticle(periode);
  periode.Libelle = ALibelle;
  periode.DomainePeriode = ADomaine;
  periode.OrigineCreation = AOrigine;
  return PeriodesCalendrier->Creer(periode);
}

uint32_t TBaseCoursEssai::CreerRelation(uint32_t AAlternance, uint32_t APeriode, uint32_t ACalendrier,
                                        TypeOrigineCreationRAPCC AOrigine) {
  TypeRelationAlternancePeriodeCalendrierCalendrier relation;
  Relations->InitialiserArticle(relation);
  relation.NumeroAlternance = AAlternance;
  relation.NumeroPeriodeCalendrier = APeriode;
  relation.NumeroCalendrier = ACalendrier;
  relation.OrigineCreation = AOrigine;
  return Relations->Creer(relation);
}

uint32_t TBaseCoursEssai::CreerCours(const std::function<void(TypeCours&)>& AModifier) {
  TypeCours cours;
  Cours->InitialiserArticle(cours);
  if (AModifier) AModifier(cours);
  return Cours->Creer(cours);
}

TypeDomaine DomaineCoursEssai(uint8_t APremiere, uint8_t ADerniere) {
  TypeDomaine domaine;
  domaine.InclurePlage(APremiere, ADerniere);
  return domaine;
}

std::string NumerosCoursEssai(const TDynArray<uint32_t>& ANumeros) {
  std::string texte = "[";
  for (int32_t i = 0; i < ANumeros.Length(); ++i) {
    if (i > 0) texte += ", ";
    texte += std::to_string(ANumeros[i]);
  }
  return texte + "]";
}
