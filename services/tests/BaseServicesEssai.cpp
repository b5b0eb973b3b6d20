#include "services/tests/BaseServicesEssai.h"

#include "base/BaseXiTrv.h"
#include "datacore/NetBaseTrans.h"
#include "datacore/XiClientServeur.h"
#include "foundation/Type_ProduitMorvaneKelsa.h"
#include "services/tests/DoublesServicesEssai.h"
#include "services/tests/LignesEssai.h"
#include "storage/settings/NetDonneeParametresBaseTrv.h"
#include "tables/settings/ParametresTrv_Grille.h"
#include "tables/people/TableTrv_Authentifiant.h"
#include "tables/settings/TypeValeursParDefautGrille.h"
#include "tables/people/TableTrv_AutorisationProfesseur.h"
#include "tables/people/TableTrv_ContraintesProfesseur.h"
#include "tables/people/TableTrv_Coordonnees.h"
#include "tables/people/TableTrv_Eleve.h"
#include "tables/communication/TableTrv_Entete.h"
#include "tables/structure/TableTrv_Etablissement.h"
#include "tables/structure/TableTrv_EtablissementBase.h"
#include "tables/structure/TableTrv_MaquetteReleve.h"
#include "tables/structure/TableTrv_Matiere.h"
#include "tables/people/TableTrv_Professeur.h"
#include "tables/people/TableTrv_RegimeSortie.h"
#include "tables/people/TableTrv_Statut.h"
#include "tables/reference/tests/LignesEssai.h"
#include "tables/marks/TableTrv_PeriodeNotation.h"

TBaseServicesEssai::TBaseServicesEssai()
    : FBase(NouvelleBaseXiTrvEssai()),
      FNetBase(new TNetBaseTrans(0, nullptr, nullptr, nullptr, nullptr, nullptr, 0, FBase.get())),
      FListe(std::make_unique<TListeProxiesServicesInvocables>()) {
  FBase->SetServices(FListe.get());
}

TBaseServicesEssai::~TBaseServicesEssai() {
  FListe->Vider();
  FBase->SetServices(nullptr);
  FListe.reset();
  FNetBase.reset();
  FBase.reset();
}

uint32_t TBaseServicesEssai::CreerCoordonnees(const Chaine& AEmail) {
  TypeCoordonnees coordonnees;
  FBase->XiCoordonnees()->InitialiserArticle(coordonnees);
  coordonnees.Email = AEmail;
  return FBase->XiCoordonnees()->Creer(coordonnees);
}

uint32_t TBaseServicesEssai::CreerAuthentifiant(const Chaine& ALogin) {
  TypeAuthentifiant authentifiant;
  FBase->XiAuthentifiant()->InitialiserArticle(authentifiant);
  authentifiant.Login.SetLogin(ALogin);
  return FBase->XiAuthentifiant()->Creer(authentifiant);
}

void TBaseServicesEssai::RecenserParametres() {
  FNetBase->SetVersionDonnees(Type_ProduitMorvaneKelsa::CreerVersion({21, 0, 0, 0}), true);
  auto* donnee = new TNetDonneeParametresBaseTrv(FNetBase.get());
  donnee->CreerGroupes();
  FNetBase->RecenserDonnee(donnee);
}

uint32_t TBaseServicesEssai::CreerPeriodePredefinie(TypeGenrePeriodeNotation AGenre, const Chaine& ALibelle) {
  TypePeriodeNotation periode{};
  periode.OrigineCreation = static_cast<TypeOrigineCreationPeriodeNotation>(static_cast<int>(OCPN_Pre_Trimestre1) + AGenre);
  periode.Libelle = ALibelle;
  TypePeriodeDeNotation& infos = periode.InfosPeriodeNotation;
  if (AGenre <= pnTrimestre3) {
    infos.GenreNotation = TypeGenreNotation::Trimestrielle;
    infos.NotationTrimestrielle = static_cast<TypeNotationTrimestrielle>(AGenre - pnTrimestre1);
  } else if (AGenre <= pnSemestre2) {
    infos.GenreNotation = TypeGenreNotation::Semestrielle;
    infos.NotationSemestrielle = static_cast<TypeNotationSemestrielle>(AGenre - pnSemestre1);
  } else {
    infos.GenreNotation = TypeGenreNotation::Annuelle;
  }
  TXiPeriodeNotation& periodes = *FBase->XiPeriodeNotation();
  const uint32_t numero = LignesEssai::LigneBrute(periodes, periode);
  periodes.SetNumeroPeriodePredefinie(numero, AGenre);
  return numero;
}

void TBaseServicesEssai::CreerLignesRequisesClasse() {
  TBaseXiTrv& base = *FBase;
  TypeEnteteCP enteteCP;
  base.XiEntete()->InitialiserArticle(enteteCP);
  const uint32_t entete = base.XiEntete()->Creer(enteteCP);
  TypeEtablissement etablissement;
  base.XiEtablissement()->InitialiserArticle(etablissement);
  etablissement.Nom = u"Collège";
  TypeEtablissementBase etablissementBase;
  base.XiEtablissementBase()->InitialiserArticle(etablissementBase);
  etablissementBase.Rang = Et_Principal;
  etablissementBase.NumeroEnteteParDefaut = entete;
  etablissementBase.NumeroEtablissement = base.XiEtablissement()->Creer(etablissement);
  base.XiEtablissementBase()->Creer(etablissementBase);
  TypeMaquetteReleve maquette;
  base.XiMaquetteReleve()->InitialiserArticle(maquette);
  maquette.Libelle = u"Standard";
  maquette.NumeroEntete = entete;
  base.XiMaquetteReleve()->SetNumeroMaquetteStandard(base.XiMaquetteReleve()->Creer(maquette));
}

uint32_t TBaseServicesEssai::CreerEleve(const Chaine& ANom, uint32_t ACoordonnees) {
  // The exit rule of the table's defaults can exist only once: the first
  // pupil makes it, the next ones share it.
  TXiRegimeSortie& regimes = *FBase->XiRegimeSortie();
  uint32_t numeroRegime = 0;
  if (regimes.NbArticles() == 0) {
    TypeRegimeSortie regime;
    regimes.InitialiserArticle(regime);
    numeroRegime = regimes.Creer(regime);
  } else {
    TDynArray<uint32_t> numeros;
    regimes.GetNumerosArticles(numeros);
    numeroRegime = numeros[0];
  }
  TypeEleve eleve;
  FBase->XiEleve()->InitialiserArticle(eleve);
  eleve.Nom = ANom;
  eleve.NumeroAuthentifiant = CreerAuthentifiant(ANom + u".eleve");
  eleve.NumeroAuthentifiantENT = CreerAuthentifiant(ANom + u".ent");
  eleve.ScolariteActive.NumeroRegimeSortie = numeroRegime;
  eleve.NumeroCoordonnees = ACoordonnees;
  return FBase->XiEleve()->Creer(eleve);
}

namespace {

// A row of the table's defaults.
template <class T>
uint32_t CreerLigneParDefaut(TXiClientServeur<T>& ATable) {
  T record;
  ATable.InitialiserArticle(record);
  return ATable.Creer(record);
}

}  // namespace

void TBaseServicesEssai::AppliquerGrilleSemaine(uint32_t APlacesParJour) {
  TypeValeursParDefautGrille valeurs;
  valeurs.JoursOuvres = {true, true, true, true, true, false, false};
  valeurs.PremierJourSemaine = 2;  // Monday: rank 0
  valeurs.PlacesParSequence = 1;
  valeurs.SequencesParJour = APlacesParJour;
  valeurs.DureeSequence = TypeDuree::DepuisReel(1.0 / 24);
  FBase->ParametresGrille()->AppliquerValeursParDefaut(valeurs);
}

uint32_t TBaseServicesEssai::CreerProfesseur(const Chaine& ANom) {
  TypeProfesseur professeur;
  FBase->XiProfesseur()->InitialiserArticle(professeur);
  professeur.Nom = ANom;
  professeur.NumeroAuthentifiant = CreerAuthentifiant(ANom + u".prof");
  professeur.NumeroAuthentifiantENT = CreerAuthentifiant(ANom + u".ent");
  professeur.NumeroAuthentifiantTessarin = CreerAuthentifiant(ANom + u".carnet");
  professeur.NumeroContraintes = CreerLigneParDefaut(*FBase->XiContraintesProfesseur());
  professeur.NumeroAutorisation = CreerLigneParDefaut(*FBase->XiAutorisationProfesseur());
  professeur.NumeroStatut = CreerLigneParDefaut(*FBase->XiStatut());
  TypeMatiere matiere;
  FBase->XiMatiere()->InitialiserArticle(matiere);
  matiere.Code = ANom;
  matiere.Libelle = ANom;
  professeur.NumeroMatierePref = FBase->XiMatiere()->Creer(matiere);
  return FBase->XiProfesseur()->Creer(professeur);
}

std::string TBaseServicesEssai::Etat(std::initializer_list<TXiClientServeur_*> ATables) {
  std::string etat;
  for (TXiClientServeur_* table : ATables) {
    TDynArray<uint32_t> numeros;
    table->GetNumerosArticles(numeros);
    void* record = table->AllouerBufferTmp(true);
    for (const uint32_t numero : numeros) {
      table->CopierArticle(numero, record);
      etat += VersUtf8(table->ClassName()) + " " + std::to_string(numero) + " " +
              TDoublesServices::Valeur(record, table->DescriptionArticle().TypeInfo) + "\n";
    }
    table->LibererBufferTmp(record, true);
  }
  return etat;
}

std::string TBaseServicesEssai::EtatComplet() const {
  std::string etat;
  for (int32_t i = 0; i < FBase->NbTables(); ++i) etat += Etat({FBase->GetTableParRang(i)});
  return etat;
}
