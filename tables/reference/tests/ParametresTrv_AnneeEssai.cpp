#include "tables/reference/tests/ParametresTrv_AnneeEssai.h"

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <unistd.h>

#include "foundation/DisqueVolumeInformations.h"
#include "foundation/ParametresTypes.h"
#include "platform/tests/DossierSourcesEssai.h"
#include "tables/settings/NomsGroupesParametres.h"

// ------------------------------------------------------------ environment

std::string FichierVacancesEssai() {
  return DossierSourcesEssai() + "/tables/reference/tests/data/vacances.xml";
}

TEnvironnementAnnee::TEnvironnementAnnee(TDateTime AMaintenant) {
  static std::atomic<int> compteur{0};
  const std::filesystem::path dossier =
      std::filesystem::temp_directory_path() /
      ("annee-essai-" + std::to_string(::getpid()) + "-" + std::to_string(compteur++));
  std::filesystem::remove_all(dossier);
  std::filesystem::create_directories(dossier);
  FDossier = dossier.string();
  DisqueVolumeInformations::FixerRepertoireApplication(DepuisUtf8(FDossier + "/"));
  FixerHorloge(AMaintenant);
}

TEnvironnementAnnee::~TEnvironnementAnnee() {
  LibererHorloge();
  DisqueVolumeInformations::FixerRepertoireApplication(u"");
  std::error_code erreur;
  std::filesystem::remove_all(FDossier, erreur);
}

void TEnvironnementAnnee::EcrireVacances(const std::string& AContenu) const {
  std::ofstream(FDossier + "/vacances.xml", std::ios::binary) << AContenu;
}

void TEnvironnementAnnee::CopierVacancesEssai() const {
  std::ifstream source(FichierVacancesEssai(), std::ios::binary);
  std::stringstream contenu;
  contenu << source.rdbuf();
  EcrireVacances(contenu.str());
}

// ------------------------------------------------------------ journal and state

std::string TexteDate(TDateTime ADate) {
  int annee, mois, jour;
  DecodeDate(ADate, annee, mois, jour);
  char tampon[32];
  std::snprintf(tampon, sizeof tampon, "%04d-%02d-%02d", annee, mois, jour);
  return tampon;
}

std::string DecrireValeursAnnee(TOpenArray<IPtr<ICustomParametre>> AValeurs) {
  std::string texte;
  for (const IPtr<ICustomParametre>& valeur : AValeurs) {
    if (!texte.empty()) texte += ',';
    texte += VersUtf8(valeur->GetNom()) + "=";
    TCustomParametre* objet = valeur->GetObjet();
    if (auto* cardinal = dynamic_cast<TParametreCardinal*>(objet))
      texte += "c" + std::to_string(cardinal->GetValeur());
    else if (auto* entier = dynamic_cast<TParametreInteger*>(objet))
      texte += "i" + std::to_string(entier->GetValeur());
    else if (auto* booleen = dynamic_cast<TParametreBooleen*>(objet))
      texte += std::string("b") + (booleen->GetValeur() ? "1" : "0");
    else if (auto* date = dynamic_cast<TParametreDateTime*>(objet))
      texte += "d" + TexteDate(date->GetValeur());
    else if (auto* domaine = dynamic_cast<TParametreDomaine*>(objet))
      texte += "m" + VersUtf8(domaine->GetValeur().VersChaineCourte());
    else if (auto* chaine = dynamic_cast<TParametreString*>(objet))
      texte += "s" + VersUtf8(chaine->GetValeur());
    else
      texte += "?";
  }
  return texte;
}

std::string EtatAnnee(const TParametresAnnee& AAnnee) {
  std::string texte;
  const auto champ = [&](const char* ANom, const std::string& AValeur) { texte += std::string(ANom) + "=" + AValeur + " "; };
  const auto domaine = [](const TypeDomaine& ADomaine) {
    char tampon[24];
    std::snprintf(tampon, sizeof tampon, "%016llX", static_cast<unsigned long long>(ADomaine.Image()));
    return std::string(tampon);
  };
  champ("NombreSemaines", std::to_string(AAnnee.GetNombreSemaines()));
  champ("H", domaine(AAnnee.GetDomaineFrequence(TypeFrequencePlace::H)));
  champ("QZ1", domaine(AAnnee.GetDomaineFrequence(TypeFrequencePlace::QZ1)));
  champ("QZ2", domaine(AAnnee.GetDomaineFrequence(TypeFrequencePlace::QZ2)));
  for (uint32_t f = 1; f <= 4; ++f) champ("Couleur", std::to_string(AAnnee.GetCouleurFrequence(2, f)));
  champ("Active", AAnnee.GetFrequenceActive(2) ? "1" : "0");
  champ("PremiereDate", TexteDate(AAnnee.GetPremiereDate()));
  champ("DerniereDate", TexteDate(AAnnee.GetDerniereDate()));
  for (uint8_t p = 0; p <= 5; ++p)
    champ("FinPeriode",
          TexteDate(AAnnee.GetDateFinPeriodeNotationOfficielle(static_cast<TypePeriodeNotationOfficielle>(p))));
  champ("NotationDebut", TexteDate(AAnnee.GetDateNotationDebut()));
  champ("NotationFin", TexteDate(AAnnee.GetDateNotationFin()));
  champ("AnneeScolaire", VersUtf8(AAnnee.GetAnneeScolaire()));
  champ("DomaineAnnee", VersUtf8(AAnnee.GetDomaineAnnee().VersChaineCourte()));
  champ("PremiereDateGrille", TexteDate(AAnnee.GetPremiereDateGrille()));
  champ("DerniereDateGrille", TexteDate(AAnnee.GetDerniereDateGrille()));
  return texte;
}

TAnneeSuivie::TAnneeSuivie() : Annee(&Grille), Persistance(new TPersistanceParametresEssai(DecrireValeursAnnee)) {
  Grille.Initialiser();
  Annee.Initialiser();
  Annee.SetPersistance(IPtr<IPersistanceParametresBase>(Persistance.get()));
}

TAnneeSuivie::~TAnneeSuivie() { Annee.SetPersistance(nullptr); }

// ------------------------------------------------------------ transactional base

MK_DEFINIR_CLASSE(TBaseXiAnneeEssai, TBaseXi, nullptr)

void TBaseXiAnneeEssai::CreerParametres() {
  Grille = new TParametresGrille();
  AjouterParametres(Grille);
  Annee = new TParametresAnnee(Grille);
  AjouterParametres(Annee);
}

TContexteAnnee::TContexteAnnee() : TContexteParametresEssai(TBaseXi::Creer<TBaseXiAnneeEssai>(0)) {
  auto* baseXi = static_cast<TBaseXiAnneeEssai*>(BaseXi);
  baseXi->Grille->Initialiser();
  Annee = baseXi->Annee;
  Annee->Initialiser();
  Attacher({{baseXi->Grille, cNomGroupeParametresGrille}, {Annee, cNomGroupeParametresAnnee}});
}
