#include "storage/people/NetTableTrv_EleveAncien.h"

#include <algorithm>

#include "base/BaseXiTrv.h"
#include "datacore/ExceptionsXi.h"
#include "datacore/ListeProxiesServicesInvocables.h"
#include "foundation/LectureNonAlignee.h"
#include "platform/Chaines.h"
#include "platform/ErreursClasses.h"
#include "queries/Requetes_AuthentifiantEleve.h"
#include "services/interfaces/ServiceTrv_Authentifiant.h"
#include "services/interfaces/ServiceTrv_Coordonnees.h"
#include "services/interfaces/ServiceTrv_EleveHistorique.h"
#include "services/interfaces/ServiceTrv_RelationEleveResponsable.h"
#include "services/interfaces/ServiceTrv_Responsable.h"
#include "storage/common/ConvertisseurRessourceHistorique.h"
#include "storage/common/ConvertisseurVilleDepartement.h"
#include "storage/common/ConvertisseursNetXiTrv.h"
#include "storage/common/InstanciateurNetXiTrv.h"
#include "storage/structure/NetTableTrv_Classe.h"
#include "storage/structure/NetTableTrv_MEF.h"
#include "storage/people/NetTableVlm_LieuAvantTarvik.h"
#include "storage/people/NetTableVlm_Responsables.h"
#include "storage/common/TraductionReferences.h"
#include "storage/common/ValeurEnumerationStockee.h"
#include "tables/settings/ParametresTrv_Grille.h"
#include "tables/people/TableTrv_Authentifiant.h"
#include "tables/structure/TableTrv_Classe.h"
#include "tables/people/TableTrv_Coordonnees.h"
#include "tables/administrative-import/TableTrv_DivisionGEP.h"
#include "tables/people/TableTrv_DossierMedical.h"
#include "tables/administrative-import/TableTrv_EleveGEP.h"
#include "tables/structure/TableTrv_Etablissement.h"
#include "tables/structure/TableTrv_EtablissementBase.h"
#include "tables/structure/TableTrv_ExamenScolaire.h"
#include "tables/people/TableTrv_LienParente.h"
#include "tables/structure/TableTrv_MEF.h"
#include "tables/people/TableTrv_MotifDeSortie.h"
#include "tables/structure/TableTrv_Pays.h"
#include "tables/people/TableTrv_Provenance.h"
#include "tables/people/TableTrv_RegimeSortie.h"
#include "tables/people/TableTrv_RelationEleveResponsable.h"
#include "tables/people/TableTrv_StatutEleve.h"
#include "tables/structure/TableTrv_Ville.h"
#include "tables/structure/TableTrv_ClasseHistorique.h"
#include "tables/people/TableTrv_EleveHistorique.h"

MK_COPIES_STOCKEES_LECTURE(TypeNetEleveVLMAvantTarvik, TypeEleve);

MK_DEFINIR_CLASSE(TNetEleveQELAvant1600, TNetXiTrv, nullptr)
MK_DEFINIR_CLASSE(TNetEleveQELAvantTarvik, TNetXiTrv, nullptr)
MK_DEFINIR_CLASSE(TNetEleveVLMAvantTarvik, TNetXiTrv, nullptr)
MK_DEFINIR_CLASSE(TNetEleveVLMAvant12_0_0, TNetXiTrv, nullptr)
MK_DEFINIR_CLASSE(TNetEleveVLMAvant11_0_0, TNetXiTrv, nullptr)
MK_DEFINIR_CLASSE(TNetEleveTessarinVLMAvant11_0_0, TNetXiTrv, nullptr)

namespace {

constexpr char16_t kNetEleveAncienVilleDepartement[] = u"VilleDepartementAvantTarvik";
constexpr char16_t kNetEleveAncienEtablissementQEL[] = u"SuppressionEtablissementQELAvantTarvik";
constexpr char16_t kNetEleveAncienEtablissementEleve[] = u"SuppressionEtablissementEleveAvantTarvik";

// Wide short strings are taken by value: in a packed record they may sit at
// an odd offset.
template <int32_t N>
Chaine NetEleveAncienTexte(const TypeChaineCourteN<N> AChaine) {
  return AChaine.EnChaine();
}
template <int32_t N>
Chaine NetEleveAncienTexte(const TypeChaineCourteNAnsi<N> AChaine) {
  return AChaine.EnChaine();
}

uint32_t NetEleveAncienTraduire(TNetXiTrv* ANetXi, TXiClientServeur_* ATable, uint32_t AIdent, bool AObligatoire,
                                IPtr<IResultat>& AErreur) {
  return IdentVersNumero(ATable, AIdent, AObligatoire, 0, false, AErreur, ANetXi->GetXi());
}

// An ident first translated through the translator ANom of the read (0
// when it holds none), then looked up.
uint32_t NetEleveAncienTraduireVia(TNetXiTrv* ANetXi, const Chaine& ANom, TXiClientServeur_* ATable, uint32_t AIdent,
                                   IPtr<IResultat>& AErreur) {
  return NetEleveAncienTraduire(ANetXi, ATable, ConvertisseursNetXiTrv::Translater(ANetXi, ANom, AIdent), false,
                                AErreur);
}

// ---- Contact details
// Creates the contact details through the service when anything is
// present (AAutrePresence: something the row does not show, the timetable
// product's SMS flag or a town label); 0 otherwise. With APropager a refusal
// of the service raises (and ends the read of the file); otherwise it
// gives 0.
uint32_t NetEleveAncienCoordonnees(TBaseXiTrv* ABase, TypeCoordonnees& ACoordonnees, bool AAutrePresence,
                                   bool APropager) {
  const bool present = !ACoordonnees.Adresse1.empty() || !ACoordonnees.Adresse2.empty() ||
                       !ACoordonnees.Adresse3.empty() || !ACoordonnees.Adresse4.empty() ||
                       !ACoordonnees.CodePostal.empty() || ACoordonnees.NumeroVille != 0 ||
                       ACoordonnees.NumeroPays != 0 || !ACoordonnees.Email.empty() ||
                       !ACoordonnees.TelephonePortable.Numero.empty() || AAutrePresence;
  if (!present) return 0;
  uint32_t numero = 0;
  try {
    IPtr<IServiceCoordonnees> service;
    ServiceTrv_Coordonnees::ServiceCoordonnees(ABase->Services(), service);
    service->CreerSurModele(ACoordonnees, numero);
  } catch (const Exception&) {
    if (APropager) throw;
    // The pupil is read without contact details.
    numero = 0;
  }
  return numero;
}

TypeCoordonnees NetEleveAncienNouvellesCoordonnees(TBaseXiTrv* ABase) {
  TypeCoordonnees coordonnees{};
  if (ABase->XiCoordonnees() != nullptr) ABase->XiCoordonnees()->InitialiserArticle(coordonnees);
  return coordonnees;
}

// The grades formats' contact details: the town (and its department) from
// its label through the translator of the read.
struct TNetEleveAncienAdresse {
  Chaine Adresse1, Adresse2, Adresse3, Adresse4, CodePostal, Ville;
  uint32_t NumeroPays = 0;
  Chaine Email;
  Chaine Indicatif, Numero;
  bool SMSAutorise = false;
  bool EmailAutorise = false;
};

uint32_t NetEleveAncienCoordonneesVlm(TNetXiTrv* ANetXi, const TNetEleveAncienAdresse& AAdresse) {
  TBaseXiTrv* base = InstanciateurNetXiTrv::BaseXiTrvDeTable(ANetXi);
  TypeCoordonnees coordonnees = NetEleveAncienNouvellesCoordonnees(base);
  coordonnees.Adresse1 = AAdresse.Adresse1;
  coordonnees.Adresse2 = AAdresse.Adresse2;
  coordonnees.Adresse3 = AAdresse.Adresse3;
  coordonnees.Adresse4 = AAdresse.Adresse4;
  coordonnees.CodePostal = AAdresse.CodePostal;
  if (!AAdresse.Ville.empty()) {
    if (auto* villes = dynamic_cast<TConvertisseurVilleDepartement*>(
            ConvertisseursNetXiTrv::Convertisseur(ANetXi, kNetEleveAncienVilleDepartement))) {
      uint32_t ville = 0;
      uint32_t departement = 0;
      villes->ConvertirDepuisLibelles(Chaine(), AAdresse.Ville, departement, ville);
      coordonnees.NumeroVille = ville;
      coordonnees.NumeroDepartement = departement;
    }
  }
  coordonnees.NumeroPays = AAdresse.NumeroPays;
  coordonnees.Email = AAdresse.Email;
  coordonnees.TelephonePortable.Indicatif = AAdresse.Indicatif;
  coordonnees.TelephonePortable.Numero = AAdresse.Numero;
  coordonnees.SMSAutorise = AAdresse.SMSAutorise;
  coordonnees.EmailAutorise = AAdresse.EmailAutorise;
  // A town label that could not be resolved still counts as present.
  const bool villePresente = !AAdresse.Ville.empty();
  return NetEleveAncienCoordonnees(base, coordonnees, villePresente, false);
}

// ---- Credentials
// Finds or creates the pupil's credential of genre AGenre from the stored
// login (and password); 0 when it cannot be made. A login already used
// makes way for one generated from the names.
uint32_t NetEleveAncienAuthentifiant(TBaseXiTrv* ABase, TypeGenreAuthentifiant AGenre, const TypeLoginCrypte& ALogin,
                                     const TypeMotDePasseCrypte* AMotDePasse, bool AMasquerMDP, const Chaine& ANom,
                                     const Chaine& APrenom) {
  TRequetesAuthentifiantEleve* requetes = ABase->RequetesAuthentifiantEleve();
  if (ABase->XiAuthentifiant() == nullptr) return 0;
  TypeAuthentifiant authentifiant{};
  ABase->XiAuthentifiant()->InitialiserArticle(authentifiant);
  authentifiant.GenreAuthentifiant = AGenre;
  authentifiant.GenreConnexion = GConnex_Eleves;
  authentifiant.MasquerMDP = AGenre == GAut_Tarvik && AMasquerMDP;
  try {
    if (!ALogin.GetLogin().empty()) {
      authentifiant.Login = ALogin;
      if (AMotDePasse != nullptr)
        authentifiant.MotDePasse = *AMotDePasse;
      else if (requetes != nullptr)
        requetes->MotDePasseInitial(AGenre, authentifiant.MotDePasse);
    } else {
      if (AGenre == GAut_CAS || requetes == nullptr) return 0;
      requetes->GenererIdentifiant(ANom, APrenom, AGenre, 0, authentifiant.Login);
      requetes->MotDePasseInitial(AGenre, authentifiant.MotDePasse);
    }
    IPtr<IServiceAuthentifiant> service;
    ServiceTrv_Authentifiant::ServiceAuthentifiant(ABase->Services(), service);
    uint32_t numero = 0;
    try {
      service->Creer(authentifiant, numero);
    } catch (const EExceptionCreationImpossible&) {
      if (requetes == nullptr) return 0;
      requetes->GenererIdentifiant(ANom, APrenom, AGenre, 0, authentifiant.Login);
      service->Creer(authentifiant, numero);
    }
    return numero;
  } catch (const Exception&) {
    // The pupil is read without that credential.
    return 0;
  }
}

// ---- Weekly meals
// Timetable formats: every day takes the meals of the pupil's regime.
void NetEleveAncienRegimeQEL(TBaseXiTrv* ABase, TypeEleve& AArticle) {
  TypeRepasEleve repas{};
  TypeRegimeEleve regime;
  if (AArticle.ScolariteActive.NumeroRegimeEleve != 0 && ABase->XiRegimeEleve() != nullptr &&
      ABase->XiRegimeEleve()->TryLireArticle(AArticle.ScolariteActive.NumeroRegimeEleve, regime))
    repas = regime.GenreRegime;
  AArticle.RegimeHebdomadaire.fill(repas);
}

// Grades formats below 12: the stored days follow a fixed order; stored day
// i is day (i + 9 - first day of the grid's week) mod 7 in memory.
void NetEleveAncienRegimeVlm(TBaseXiTrv* ABase, const TypeRegimeHebdomadaire& AStocke, TypeEleve& AArticle) {
  const uint32_t premier =
      ABase->ParametresGrille() != nullptr ? ABase->ParametresGrille()->GetPremierJourSemaine() : 0;
  for (uint32_t i = 0; i < 7; ++i) AArticle.RegimeHebdomadaire[(i + 9 + 7 - premier % 7) % 7] = AStocke[i];
}

// ---- Attestations
void NetEleveAncienNiveauASSR(TNetXiTrv* ANetXi, uint8_t ANiveau, bool ATitulaireAFPS, TypeEleve& AArticle,
                              IPtr<IResultat>& AErreur) {
  const auto niveau = static_cast<TypeNiveauASSR>(ValeurEnumerationStockee(ANetXi, AErreur, ANiveau, 4, u"NiveauASSR"));
  AArticle.ASSR1 =
      niveau == TypeNiveauASSR::ASSR_Niveau1 || niveau == TypeNiveauASSR::ASSR_Tous ? ATT_Delivree : ATT_NonRempli;
  AArticle.ASSR2 =
      niveau == TypeNiveauASSR::ASSR_Niveau2 || niveau == TypeNiveauASSR::ASSR_Tous ? ATT_Delivree : ATT_NonRempli;
  AArticle.PSC1 = ATitulaireAFPS ? ATT_Delivree : ATT_NonRempli;
}

TypeEtatAttestation NetEleveAncienAttestation(TNetXiTrv* ANetXi, uint32_t AValeur, const Chaine& AChamp,
                                              IPtr<IResultat>& AErreur) {
  const auto octet = static_cast<uint8_t>(std::min<uint32_t>(AValeur, 0xFF));
  return static_cast<TypeEtatAttestation>(ValeurEnumerationStockee(ANetXi, AErreur, octet, 3, AChamp));
}

// ---- Previous-year class of the grades formats below 12: its name, from
// the class history when the class went there.
Chaine NetEleveAncienNomClasse(TNetXiTrv* ANetXi, uint32_t AIdentClasse) {
  if (AIdentClasse == 0) return {};
  TBaseXiTrv* base = InstanciateurNetXiTrv::BaseXiTrvDeTable(ANetXi);
  bool historique = false;
  uint32_t ident = AIdentClasse;
  if (auto* separation = dynamic_cast<TConvertisseurRessourceHistorique*>(
          ConvertisseursNetXiTrv::Convertisseur(ANetXi, NetTableTrv_Classe::cSeparationClasseHistorique))) {
    const TConvertisseurRessourceHistorique::TPair traduit = separation->TranslaterHistorique(AIdentClasse);
    historique = traduit.Historique;
    if (traduit.Numero != 0) ident = traduit.Numero;
  }
  if (historique) {
    TXiClasseHistorique* classes = base->XiClasseHistorique();
    TypeClasseHistorique classe;
    const uint32_t numero = classes != nullptr ? classes->GetNumeroDIdent(ident) : 0;
    return numero != 0 && classes->TryLireArticle(numero, classe) ? classe.Nom : Chaine();
  }
  TXiClasse* classes = base->XiClasse();
  TypeClasse classe;
  const uint32_t numero = classes != nullptr ? classes->GetNumeroDIdent(ident) : 0;
  return numero != 0 && classes->TryLireArticle(numero, classe) ? classe.Nom : Chaine();
}

// ---- Birth place and former pupils
void NetEleveAncienLieuNaissance(TBaseXiTrv* ABase, uint32_t AIdentLieu, bool ASansVille, TypeEleve& AArticle) {
  uint32_t pays = 0;
  uint32_t ville = 0;
  if (auto* lieux = dynamic_cast<TXiLieu*>(ABase->GetTable(TXiLieu::StaticClass())))
    lieux->VilleEtPays(AIdentLieu, pays, ville);
  AArticle.InfoNaissance.NumeroPaysNaissance = pays;
  AArticle.InfoNaissance.NumeroVilleNaissance = ASansVille ? 0 : ville;
}

// Records where the pupil went; a former pupil is created in the pupil
// history and the conversion asks for the article to be dropped. True when
// the pupil went to the history.
bool NetEleveAncienSeparer(TNetXiTrv* ANetXi, bool AHistorique, TypeEleve& AArticle, IPtr<IResultat>& AErreur) {
  TBaseXiTrv* base = InstanciateurNetXiTrv::BaseXiTrvDeTable(ANetXi);
  uint32_t nouvelIdent = AArticle.Ident;
  if (AHistorique) {
    IPtr<IServiceEleveHistorique> service;
    ServiceTrv_EleveHistorique::ServiceEleveHistorique(base->Services(), service);
    uint32_t numero = 0;
    service->Creer(AArticle.Nom, AArticle.Prenom, AArticle.InfoNaissance.Date, AArticle.NumeroNational, numero);
    TypeEleveHistorique eleve;
    nouvelIdent = numero != 0 && base->XiEleveHistorique()->TryLireArticle(numero, eleve) ? eleve.Ident : 0;
    AErreur = IPtr<IResultat>(new TErreurAbandonLectureArticle());
  }
  if (auto* separation = dynamic_cast<TConvertisseurEleveHistorique*>(
          ConvertisseursNetXiTrv::Convertisseur(ANetXi, NetTableTrv_Eleve::cSeparationEleveHistorique))) {
    // A damaged file may repeat an ident: its first pupil keeps the entry.
    if (separation->TranslaterHistorique(AArticle.Ident).Numero == 0)
      separation->AjouterTranslationHistorique(AArticle.Ident, nouvelIdent, AHistorique);
    TypeInfosEleveHistorique infos;
    infos.NumeroVille = AArticle.InfoNaissance.NumeroVilleNaissance;
    infos.NumeroPays = AArticle.InfoNaissance.NumeroPaysNaissance;
    infos.NumeroPaysNat = AArticle.InfoNaissance.NumeroPaysNat;
    infos.Sexe = AArticle.InfoNaissance.Sexe;
    separation->ModifierInfosEleve(AArticle.Ident, infos);
  }
  return AHistorique;
}

// ---- The timetable formats' shared fields
template <class TStocke>
void NetEleveAncienDepuisQEL(TNetXiTrv* ANetXi, const TStocke& ANet, TypeEleve& AArticle, IPtr<IResultat>& AErreur) {
  TBaseXiTrv* base = InstanciateurNetXiTrv::BaseXiTrvDeTable(ANetXi);
  AArticle.Ident = ANet.Ident;
  AArticle.Nom = NetEleveAncienTexte(ANet.Nom);
  AArticle.Prenom = NetEleveAncienTexte(ANet.Prenom);
  AArticle.Prenom2 = NetEleveAncienTexte(ANet.Prenom2);
  AArticle.Prenom3 = NetEleveAncienTexte(ANet.Prenom3);
  AArticle.NumeroNational = NetEleveAncienTexte(ANet.NumeroNational);
  const TypeNetInfoNaissance naissance = ANet.InfoNaissance;
  AArticle.InfoNaissance.Date = naissance.Date;
  AArticle.InfoNaissance.NumeroVilleNaissance =
      NetEleveAncienTraduire(ANetXi, base->XiVille(), naissance.IdentVilleNaissance, false, AErreur);
  AArticle.InfoNaissance.NumeroPaysNat =
      NetEleveAncienTraduire(ANetXi, base->XiPays(), naissance.IdentPaysNat, false, AErreur);
  AArticle.InfoNaissance.NumeroPaysNaissance =
      NetEleveAncienTraduire(ANetXi, base->XiPays(), naissance.IdentPaysNaissance, false, AErreur);
  AArticle.InfoNaissance.Sexe = naissance.Sexe;
  const TypeNetInfosAnneesQELAvant1600 annees = ANet.InfosAnnees;
  const TypeNetScolariteActive courante = annees.AnneeCourante.Scolarite;
  AArticle.ScolariteActive.NumeroMEF = NetEleveAncienTraduire(ANetXi, base->XiMEF(), courante.IdentMEF, false, AErreur);
  AArticle.ScolariteActive.Redoublant = courante.Redoublant;
  AArticle.ScolariteActive.NumeroRegimeEleve =
      NetEleveAncienTraduire(ANetXi, base->XiRegimeEleve(), courante.IdentRegimeEleve, false, AErreur);
  AArticle.ScolariteActive.NumeroRegimeSortie =
      NetEleveAncienTraduire(ANetXi, base->XiRegimeSortie(), courante.IdentRegimeSortie, true, AErreur);
  AArticle.ScolariteActive.NumeroStatutEleve =
      NetEleveAncienTraduire(ANetXi, base->XiStatutEleve(), courante.IdentStatutEleve, false, AErreur);
  AArticle.ScolariteActive.DateDebutScolarite = courante.DateDebutScolarite;
  AArticle.ScolariteActive.DateFinScolarite = courante.DateFinScolarite;
  const TypeNetScolariteActive precedente = annees.AnneePrecedente.Scolarite;
  AArticle.ScolaritePrecedente.NumeroMEF =
      NetEleveAncienTraduire(ANetXi, base->XiMEF(), precedente.IdentMEF, false, AErreur);
  AArticle.ScolaritePrecedente.NumeroStatutEleve =
      NetEleveAncienTraduire(ANetXi, base->XiStatutEleve(), precedente.IdentStatutEleve, false, AErreur);
  AArticle.ScolaritePrecedente.DateDebutScolarite = precedente.DateDebutScolarite;
  AArticle.ScolaritePrecedente.DateFinScolarite = precedente.DateFinScolarite;
  AArticle.ScolaritePrecedente.NumeroEtablissement = 0;
  AArticle.ScolaritePrecedente.NomClasse = NetEleveAncienTexte(annees.AnneePrecedente.NomClasse);
  const Chaine division = NetEleveAncienTexte(ANet.NomDivisionGEP);
  AArticle.NomDivisionGEP = !division.empty() && base->XiDivisionGEP() != nullptr &&
                                    base->XiDivisionGEP()->ChercherDivision(division, false) != 0
                                ? division
                                : Chaine();
  AArticle.NumeroEleveGEP = NetEleveAncienTraduire(ANetXi, base->XiEleveGEP(), ANet.IdentEleveGEP, false, AErreur);
  AArticle.NumeroProvenance =
      NetEleveAncienTraduire(ANetXi, base->XiProvenance(), ANet.IdentProvenance, false, AErreur);
  AArticle.NumeroMotifDeSortie =
      NetEleveAncienTraduire(ANetXi, base->XiMotifDeSortie(), ANet.IdentMotifDeSortie, false, AErreur);
  AArticle.NumeroDansEtablissement = NetEleveAncienTexte(ANet.NumeroDansEtablissement);
  AArticle.DateSortieEtablissement = ANet.DateSortieEtablissement;
  AArticle.EstDelegue = ANet.EstDelegue;
  AArticle.AdhesionTransport = ANet.AdhesionTransport;
  AArticle.IdPrv = ANet.IdPrv;
  AArticle.NumeroAuthentifiant =
      NetEleveAncienAuthentifiant(base, GAut_Tarvik, TypeLoginCrypte{}, nullptr, false, AArticle.Nom, AArticle.Prenom);
  AArticle.NumeroAuthentifiantENT =
      NetEleveAncienAuthentifiant(base, GAut_ENT, TypeLoginCrypte{}, nullptr, false, AArticle.Nom, AArticle.Prenom);
  NetEleveAncienRegimeQEL(base, AArticle);
}

// ---- The grades formats' shared fields, texts already read.
struct TNetEleveAncienVlm {
  uint32_t Ident = 0;
  Chaine Nom, Prenom, Prenom2, Prenom3, NumeroNational;
  TDateTime DateNaissance = 0;
  uint32_t IdentLieu = 0;
  uint32_t IdentPaysNat = 0;
  bool Sexe = false;
  bool SansVilleNaissance = false;
  TNetEleveAncienAdresse Adresse;
  bool OptionHistoireDesArts = false;
  TypeNetInfoAnneeVlm Courante{};
  TypeNetInfoAnneeVlm Precedente{};
  bool TraduireReferences = false;  // below 12: MEF and establishments through the translators
  TDateTime DateEntreeEtablissement = 0;
  TDateTime DateSortieEtablissement = 0;
  Chaine NomClassePrecedente;
  uint32_t DernierEtablissement = 0;
  TypeInfoParents InfoParents{};
  bool Appel = false;
  bool Historique = false;
  uint32_t IdentExamenScolaire = 0;
  bool OptionLangueRegionaleA2 = false;
};

uint32_t NetEleveAncienMEF(TNetXiTrv* ANetXi, const TNetEleveAncienVlm& AStocke, uint32_t AIdent,
                           IPtr<IResultat>& AErreur) {
  TBaseXiTrv* base = InstanciateurNetXiTrv::BaseXiTrvDeTable(ANetXi);
  return AStocke.TraduireReferences
             ? NetEleveAncienTraduireVia(ANetXi, cNetMEFTranslateurClePrimaire, base->XiMEF(), AIdent, AErreur)
             : NetEleveAncienTraduire(ANetXi, base->XiMEF(), AIdent, false, AErreur);
}

uint32_t NetEleveAncienEtablissement(TNetXiTrv* ANetXi, const TNetEleveAncienVlm& AStocke, uint32_t AIdent,
                                     IPtr<IResultat>& AErreur) {
  TBaseXiTrv* base = InstanciateurNetXiTrv::BaseXiTrvDeTable(ANetXi);
  return AStocke.TraduireReferences ? NetEleveAncienTraduireVia(ANetXi, kNetEleveAncienEtablissementEleve,
                                                                base->XiEtablissement(), AIdent, AErreur)
                                    : NetEleveAncienTraduire(ANetXi, base->XiEtablissement(), AIdent, false, AErreur);
}

// False when nothing more is to be converted (mode 2, or a former pupil
// sent to the history).
bool NetEleveAncienDepuisVlm(TNetXiTrv* ANetXi, const TNetEleveAncienVlm& AStocke, TypeEleve& AArticle,
                             IPtr<IResultat>& AErreur, uint8_t AGenre) {
  if (AGenre == 2) return false;
  TBaseXiTrv* base = InstanciateurNetXiTrv::BaseXiTrvDeTable(ANetXi);
  AArticle.Ident = AStocke.Ident;
  AArticle.NumeroCivilite = 0;
  AArticle.Nom = AStocke.Nom;
  AArticle.Prenom = AStocke.Prenom;
  AArticle.Prenom2 = AStocke.Prenom2;
  AArticle.Prenom3 = AStocke.Prenom3;
  AArticle.NumeroNational = AStocke.NumeroNational;
  AArticle.InfoNaissance.Date = AStocke.DateNaissance;
  NetEleveAncienLieuNaissance(base, AStocke.IdentLieu, AStocke.SansVilleNaissance, AArticle);
  AArticle.InfoNaissance.NumeroPaysNat =
      NetEleveAncienTraduire(ANetXi, base->XiPays(), AStocke.IdentPaysNat, false, AErreur);
  AArticle.InfoNaissance.Sexe = AStocke.Sexe;
  if (NetEleveAncienSeparer(ANetXi, AStocke.Historique, AArticle, AErreur)) return false;
  AArticle.ScolariteActive.NumeroMEF = NetEleveAncienMEF(ANetXi, AStocke, AStocke.Courante.IdentMEF, AErreur);
  AArticle.ScolariteActive.NumeroRegimeEleve =
      NetEleveAncienTraduire(ANetXi, base->XiRegimeEleve(), AStocke.Courante.IdentRegimeEleve, false, AErreur);
  AArticle.ScolariteActive.Redoublant = AStocke.Courante.Redoublant;
  AArticle.ScolariteActive.NumeroStatutEleve =
      NetEleveAncienTraduire(ANetXi, base->XiStatutEleve(), AStocke.Courante.IdentStatutEleve, false, AErreur);
  AArticle.ScolariteActive.DateDebutScolarite = AStocke.Courante.DateDebutScolarite;
  AArticle.ScolariteActive.DateFinScolarite = AStocke.Courante.DateFinScolarite;
  AArticle.ScolaritePrecedente.NumeroMEF = NetEleveAncienMEF(ANetXi, AStocke, AStocke.Precedente.IdentMEF, AErreur);
  AArticle.ScolaritePrecedente.NumeroEtablissement =
      NetEleveAncienEtablissement(ANetXi, AStocke, AStocke.Precedente.IdentEtablissement, AErreur);
  AArticle.ScolaritePrecedente.NumeroStatutEleve =
      NetEleveAncienTraduire(ANetXi, base->XiStatutEleve(), AStocke.Precedente.IdentStatutEleve, false, AErreur);
  AArticle.ScolaritePrecedente.DateDebutScolarite = AStocke.Precedente.DateDebutScolarite;
  AArticle.ScolaritePrecedente.DateFinScolarite = AStocke.Precedente.DateFinScolarite;
  AArticle.ScolaritePrecedente.NomClasse = AStocke.NomClassePrecedente;
  AArticle.NumeroDefautEtablissementBase =
      base->XiEtablissementBase() != nullptr ? base->XiEtablissementBase()->GetEtablissementPrincipal() : 0;
  AArticle.DateEntreeEtablissement = AStocke.DateEntreeEtablissement;
  AArticle.DateSortieEtablissement = AStocke.DateSortieEtablissement;
  AArticle.NumeroDernierEtablissement =
      NetEleveAncienEtablissement(ANetXi, AStocke, AStocke.DernierEtablissement, AErreur);
  AArticle.InfoParents = AStocke.InfoParents;
  AArticle.Appel = AStocke.Appel;
  AArticle.NumeroExamenScolaire =
      NetEleveAncienTraduire(ANetXi, base->XiExamenScolaire(), AStocke.IdentExamenScolaire, false, AErreur);
  AArticle.OptionLangueRegionaleA2 = AStocke.OptionLangueRegionaleA2;
  AArticle.OptionHistoireDesArts = AStocke.OptionHistoireDesArts;
  AArticle.NumeroCoordonnees = NetEleveAncienCoordonneesVlm(ANetXi, AStocke.Adresse);
  if (AGenre == 0) {
    AArticle.EstExtrait = true;
    AArticle.EstExportePostBac = false;
  }
  return true;
}

// The fields after the credentials that the formats from 11 share.
template <class TStocke>
void NetEleveAncienFinVlm(TNetXiTrv* ANetXi, const TStocke& ANet, TypeEleve& AArticle, IPtr<IResultat>& AErreur) {
  TBaseXiTrv* base = InstanciateurNetXiTrv::BaseXiTrvDeTable(ANetXi);
  AArticle.NumeroDossierMedical =
      NetEleveAncienTraduire(ANetXi, base->XiDossierMedical(), ANet.IdentDossierMedical, false, AErreur);
  AArticle.NumeroProvenance =
      NetEleveAncienTraduire(ANetXi, base->XiProvenance(), ANet.IdentProvenance, false, AErreur);
  AArticle.NumeroMotifDeSortie =
      NetEleveAncienTraduire(ANetXi, base->XiMotifDeSortie(), ANet.IdentMotifDeSortie, false, AErreur);
  AArticle.AdhesionTransport = ANet.AdhesionTransport;
  AArticle.IdPrv = ANet.IdentSconet;
}

TypeNetInfoAnneeVlm NetEleveAncienAnnee(const TypeNetInfoAnneeVLMAvant11& AAnnee) {
  TypeNetInfoAnneeVlm annee{};
  annee.IdentMEF = AAnnee.IdentMEF;
  annee.IdentEtablissement = AAnnee.IdentEtablissement;
  annee.IdentRegimeEleve = AAnnee.IdentRegimeEleve;
  annee.Redoublant = AAnnee.Redoublant;
  annee.IdentStatutEleve = AAnnee.IdentStatutEleve;
  annee.DateDebutScolarite = AAnnee.DateDebutScolarite;
  annee.DateFinScolarite = AAnnee.DateFinScolarite;
  return annee;
}

// The shared part of the two records below 11, single-byte texts.
template <class TStocke>
TNetEleveAncienVlm NetEleveAncienAvant11(const TStocke& ANet) {
  TNetEleveAncienVlm stocke;
  stocke.Ident = ANet.Ident;
  stocke.Nom = NetEleveAncienTexte(ANet.Nom);
  stocke.Prenom = NetEleveAncienTexte(ANet.Prenom);
  stocke.Prenom2 = NetEleveAncienTexte(ANet.Prenom2);
  stocke.Prenom3 = NetEleveAncienTexte(ANet.Prenom3);
  stocke.NumeroNational = NetEleveAncienTexte(ANet.NumeroNational);
  const TypeNetInfoNaissanceVLMAvant11 naissance = ANet.InfoNaissance;
  stocke.DateNaissance = naissance.Date;
  stocke.IdentLieu = naissance.IdentLieu;
  stocke.IdentPaysNat = naissance.IdentPaysNat;
  stocke.Sexe = naissance.Sexe;
  stocke.SansVilleNaissance = true;
  stocke.Adresse.Adresse1 = NetEleveAncienTexte(ANet.Adresse1);
  stocke.Adresse.Adresse2 = NetEleveAncienTexte(ANet.Adresse2);
  stocke.Adresse.Adresse3 = NetEleveAncienTexte(ANet.Adresse3);
  stocke.Adresse.Adresse4 = NetEleveAncienTexte(ANet.Adresse4);
  stocke.Adresse.CodePostal = NetEleveAncienTexte(ANet.CodePostal);
  stocke.Adresse.Ville = NetEleveAncienTexte(ANet.Ville);
  stocke.Adresse.Email = NetEleveAncienTexte(ANet.Email);
  stocke.Adresse.EmailAutorise = !stocke.Adresse.Email.empty();
  const TypeNetTelephonePortableVLMAvant11 telephone = ANet.TelephonePortable;
  stocke.Adresse.Indicatif = NetEleveAncienTexte(telephone.Indicatif);
  stocke.Adresse.Numero = NetEleveAncienTexte(telephone.Numero);
  stocke.Adresse.SMSAutorise = ANet.SMSAutorise;
  stocke.OptionHistoireDesArts = ANet.OptionHistoireDesArts;
  const TypeNetInfoAnneesVLMAvant11 annees = ANet.InfoAnnees;
  stocke.Precedente = NetEleveAncienAnnee(annees.AnneePrecedente);
  stocke.Courante = NetEleveAncienAnnee(annees.AnneeCourante);
  stocke.TraduireReferences = true;
  stocke.DateEntreeEtablissement = ANet.DateEntreeEtablissement;
  stocke.DateSortieEtablissement = ANet.DateSortieEtablissement;
  stocke.DernierEtablissement = ANet.DernierEtablissement;
  stocke.Appel = ANet.Appel;
  stocke.Historique = ANet.Historique;
  stocke.OptionLangueRegionaleA2 = ANet.OptionLangueRegionaleA2;
  return stocke;
}

// The exit regimes' default row: the old records name no exit regime.
void NetEleveAncienRegimeSortieParDefaut(TNetXiTrv* ANetXi) {
  if (TBaseXiTrv* base = InstanciateurNetXiTrv::BaseXiTrvDeTable(ANetXi))
    base->InitialiserArticlesInitiaux(TXiRegimeSortie::StaticClass(), false);
}

}  // namespace

void TNetEleveQELAvant1600::ConvertirDepuisNet(const TypeNetEleveQELAvant1600& ANet, TypeEleve& AArticle,
                                               IPtr<IResultat>& AErreur, uint8_t) {
  AErreur.reset();
  TBaseXiTrv* base = InstanciateurNetXiTrv::BaseXiTrvDeTable(this);
  NetEleveAncienDepuisQEL(this, ANet, AArticle, AErreur);
  AArticle.NumeroDefautEtablissementBase = NetEleveAncienTraduireVia(
      this, kNetEleveAncienEtablissementQEL, base->XiEtablissementBase(), ANet.IdentDefautEtablissement, AErreur);
  TypeCoordonnees coordonnees = NetEleveAncienNouvellesCoordonnees(base);
  coordonnees.Adresse1 = NetEleveAncienTexte(ANet.Adresse1);
  coordonnees.Adresse2 = NetEleveAncienTexte(ANet.Adresse2);
  coordonnees.Adresse3 = NetEleveAncienTexte(ANet.Adresse3);
  coordonnees.Adresse4 = NetEleveAncienTexte(ANet.Adresse4);
  coordonnees.CodePostal = NetEleveAncienTexte(ANet.CodePostal);
  coordonnees.NumeroVille = NetEleveAncienTraduire(this, base->XiVille(), ANet.IdentVille, false, AErreur);
  coordonnees.NumeroPays = NetEleveAncienTraduire(this, base->XiPays(), ANet.IdentPays, false, AErreur);
  coordonnees.Email = NetEleveAncienTexte(ANet.EMail);
  coordonnees.TelephonePortable.Numero = NetEleveAncienTexte(ANet.Telephone);
  coordonnees.SMSAutorise = ANet.AvecSMS;
  coordonnees.EmailAutorise = !Trim(coordonnees.Email).empty();
  AArticle.NumeroCoordonnees = NetEleveAncienCoordonnees(base, coordonnees, ANet.AvecSMS, true);
}

void TNetEleveQELAvantTarvik::ConvertirDepuisNet(const TypeNetEleveQELAvantTarvik& ANet, TypeEleve& AArticle,
                                                 IPtr<IResultat>& AErreur, uint8_t) {
  AErreur.reset();
  TBaseXiTrv* base = InstanciateurNetXiTrv::BaseXiTrvDeTable(this);
  NetEleveAncienDepuisQEL(this, ANet, AArticle, AErreur);
  AArticle.NumeroDefautEtablissementBase =
      NetEleveAncienTraduire(this, base->XiEtablissementBase(), ANet.IdentDefautEtablissement, false, AErreur);
  AArticle.NumeroCoordonnees =
      NetEleveAncienTraduire(this, base->XiCoordonnees(), ANet.IdentCoordonnees, false, AErreur);
}

void TNetEleveVLMAvantTarvik::ConvertirDepuisNet(const TypeNetEleveVLMAvantTarvik& ANet, TypeEleve& AArticle,
                                                 IPtr<IResultat>& AErreur, uint8_t AGenre) {
  AErreur.reset();
  TBaseXiTrv* base = InstanciateurNetXiTrv::BaseXiTrvDeTable(this);
  TNetEleveAncienVlm stocke;
  stocke.Ident = ANet.Ident;
  stocke.Nom = ANet.Nom;
  stocke.Prenom = ANet.Prenom;
  stocke.Prenom2 = ANet.Prenom2;
  stocke.Prenom3 = ANet.Prenom3;
  stocke.NumeroNational = ANet.NumeroNational;
  const TypeNetInfoNaissanceVlmAvantTarvik naissance = ANet.InfoNaissance;
  stocke.DateNaissance = naissance.Date;
  stocke.IdentLieu = naissance.IdentLieu;
  stocke.IdentPaysNat = naissance.IdentPaysNat;
  stocke.Sexe = naissance.Sexe;
  stocke.Adresse.Adresse1 = ANet.Adresse1;
  stocke.Adresse.Adresse2 = ANet.Adresse2;
  stocke.Adresse.Adresse3 = ANet.Adresse3;
  stocke.Adresse.Adresse4 = ANet.Adresse4;
  stocke.Adresse.CodePostal = ANet.CodePostal;
  stocke.Adresse.Ville = ANet.Ville;
  stocke.Adresse.NumeroPays = NetEleveAncienTraduire(this, base->XiPays(), ANet.IdentPays, false, AErreur);
  stocke.Adresse.Email = ANet.Email;
  stocke.Adresse.Indicatif = ANet.TelephonePortable.Indicatif;
  stocke.Adresse.Numero = ANet.TelephonePortable.Numero;
  stocke.Adresse.SMSAutorise = ANet.SMSAutorise;
  stocke.Adresse.EmailAutorise = ANet.EmailAutorise;
  stocke.OptionHistoireDesArts = ANet.OptionHistoireDesArts;
  const TypeNetInfoAnneesVlmAvantTarvik annees = ANet.InfoAnnees;
  stocke.Precedente = annees.AnneePrecedente;
  stocke.Courante = annees.AnneeCourante;
  stocke.DateEntreeEtablissement = ANet.DateEntreeEtablissement;
  stocke.DateSortieEtablissement = ANet.DateSortieEtablissement;
  stocke.NomClassePrecedente = ANet.ClasseAnneePrecedente;
  stocke.DernierEtablissement = ANet.DernierEtablissement;
  stocke.InfoParents = ANet.InfoParents;
  stocke.Appel = ANet.Appel;
  stocke.Historique = ANet.Historique;
  stocke.IdentExamenScolaire = ANet.IdentExamenScolaire;
  stocke.OptionLangueRegionaleA2 = ANet.OptionLangueRegionaleA2;
  if (!NetEleveAncienDepuisVlm(this, stocke, AArticle, AErreur, AGenre)) return;
  AArticle.NumeroAuthentifiant = NetEleveAncienAuthentifiant(base, GAut_Tarvik, ANet.Login, &ANet.MotDePasse,
                                                             ANet.MasquerMDP, AArticle.Nom, AArticle.Prenom);
  AArticle.NumeroAuthentifiantENT =
      NetEleveAncienAuthentifiant(base, GAut_ENT, ANet.LoginENT, nullptr, false, AArticle.Nom, AArticle.Prenom);
  AArticle.NumeroAuthentifiantCAS =
      NetEleveAncienAuthentifiant(base, GAut_CAS, ANet.LoginCAS, nullptr, false, AArticle.Nom, AArticle.Prenom);
  CopierChampsDepuisNet(ANet, AArticle);
  NetEleveAncienFinVlm(this, ANet, AArticle, AErreur);
  AArticle.ASSR1 = NetEleveAncienAttestation(this, ANet.ASSR1, u"ASSR1", AErreur);
  AArticle.ASSR2 = NetEleveAncienAttestation(this, ANet.ASSR2, u"ASSR2", AErreur);
  AArticle.PSC1 = NetEleveAncienAttestation(this, ANet.PSC1, u"PSC1", AErreur);
}

void TNetEleveVLMAvant12_0_0::AvantLecture(IPtr<IResultat>& AErreur) {
  NetEleveAncienRegimeSortieParDefaut(this);
  TNetXiTrvTypeAncien::AvantLecture(AErreur);
}

void TNetEleveVLMAvant12_0_0::ConvertirDepuisNet(const TypeNetEleveVLMAvant12_0_0& ANet, TypeEleve& AArticle,
                                                 IPtr<IResultat>& AErreur, uint8_t AGenre) {
  AErreur.reset();
  TBaseXiTrv* base = InstanciateurNetXiTrv::BaseXiTrvDeTable(this);
  TNetEleveAncienVlm stocke;
  stocke.Ident = ANet.Ident;
  stocke.Nom = NetEleveAncienTexte(ANet.Nom);
  stocke.Prenom = NetEleveAncienTexte(ANet.Prenom);
  stocke.Prenom2 = NetEleveAncienTexte(ANet.Prenom2);
  stocke.Prenom3 = NetEleveAncienTexte(ANet.Prenom3);
  stocke.NumeroNational = NetEleveAncienTexte(ANet.NumeroNational);
  const TypeNetInfoNaissanceVlmAvant12 naissance = ANet.InfoNaissance;
  stocke.DateNaissance = naissance.Date;
  stocke.IdentLieu = naissance.IdentLieu;
  stocke.IdentPaysNat = naissance.IdentPaysNat;
  stocke.Sexe = naissance.Sexe;
  stocke.Adresse.Adresse1 = NetEleveAncienTexte(ANet.Adresse1);
  stocke.Adresse.Adresse2 = NetEleveAncienTexte(ANet.Adresse2);
  stocke.Adresse.Adresse3 = NetEleveAncienTexte(ANet.Adresse3);
  stocke.Adresse.Adresse4 = NetEleveAncienTexte(ANet.Adresse4);
  stocke.Adresse.CodePostal = NetEleveAncienTexte(ANet.CodePostal);
  stocke.Adresse.Ville = NetEleveAncienTexte(ANet.Ville);
  stocke.Adresse.NumeroPays = NetEleveAncienTraduire(this, base->XiPays(), ANet.IdentPays, false, AErreur);
  stocke.Adresse.Email = NetEleveAncienTexte(ANet.Email);
  stocke.Adresse.EmailAutorise = !stocke.Adresse.Email.empty();
  const TypeNetTelephonePortableAvant12 telephone = ANet.TelephonePortable;
  stocke.Adresse.Indicatif = NetEleveAncienTexte(telephone.Indicatif);
  stocke.Adresse.Numero = NetEleveAncienTexte(telephone.Numero);
  stocke.Adresse.SMSAutorise = ANet.SMSAutorise;
  stocke.OptionHistoireDesArts = ANet.OptionHistoireDesArts;
  const TypeNetInfoAnneesVlmAvant12 annees = ANet.InfoAnnees;
  stocke.Precedente = annees.AnneePrecedente;
  stocke.Courante = annees.AnneeCourante;
  stocke.TraduireReferences = true;
  stocke.DateEntreeEtablissement = ANet.DateEntreeEtablissement;
  stocke.DateSortieEtablissement = ANet.DateSortieEtablissement;
  stocke.NomClassePrecedente = NetEleveAncienNomClasse(this, ANet.IdentClasseAnneePrecedente);
  stocke.DernierEtablissement = ANet.DernierEtablissement;
  stocke.InfoParents = ANet.InfoParents;
  stocke.Appel = ANet.Appel;
  stocke.Historique = ANet.Historique;
  stocke.IdentExamenScolaire = ANet.IdentExamenScolaire;
  stocke.OptionLangueRegionaleA2 = ANet.OptionLangueRegionaleA2;
  if (!NetEleveAncienDepuisVlm(this, stocke, AArticle, AErreur, AGenre)) return;
  NetEleveAncienNiveauASSR(this, ANet.NiveauASSR, ANet.TitulaireAFPS, AArticle, AErreur);
  const TypeLoginCrypte login = ANet.Login;
  const TypeMotDePasseCrypte motDePasse = ANet.MotDePasse;
  AArticle.NumeroAuthentifiant = NetEleveAncienAuthentifiant(base, GAut_Tarvik, login, &motDePasse, ANet.MasquerMDP,
                                                             AArticle.Nom, AArticle.Prenom);
  AArticle.NumeroAuthentifiantENT =
      NetEleveAncienAuthentifiant(base, GAut_ENT, ANet.LoginENT, nullptr, false, AArticle.Nom, AArticle.Prenom);
  AArticle.NumeroAuthentifiantCAS =
      NetEleveAncienAuthentifiant(base, GAut_CAS, ANet.LoginCAS, nullptr, false, AArticle.Nom, AArticle.Prenom);
  NetEleveAncienRegimeVlm(base, ANet.RegimeHebdomadaire, AArticle);
  NetEleveAncienFinVlm(this, ANet, AArticle, AErreur);
}

void TNetEleveVLMAvant11_0_0::AvantLecture(IPtr<IResultat>& AErreur) {
  NetEleveAncienRegimeSortieParDefaut(this);
  TNetXiTrvTypeAncien::AvantLecture(AErreur);
}

void TNetEleveVLMAvant11_0_0::ConvertirDepuisNet(const TypeNetEleveVLMAvant11_0_0& ANet, TypeEleve& AArticle,
                                                 IPtr<IResultat>& AErreur, uint8_t AGenre) {
  AErreur.reset();
  TBaseXiTrv* base = InstanciateurNetXiTrv::BaseXiTrvDeTable(this);
  TNetEleveAncienVlm stocke = NetEleveAncienAvant11(ANet);
  stocke.Adresse.NumeroPays = NetEleveAncienTraduire(this, base->XiPays(), ANet.IdentPays, false, AErreur);
  stocke.NomClassePrecedente = NetEleveAncienNomClasse(this, ANet.IdentClasseAnneePrecedente);
  const TypeNetInfoParentsVLMAvant11 parents = ANet.InfoParents;
  stocke.InfoParents.Orphelin = parents.Orphelin;
  stocke.InfoParents.Pupille = parents.Pupille;
  stocke.IdentExamenScolaire = ANet.IdentExamenScolaire;
  if (!NetEleveAncienDepuisVlm(this, stocke, AArticle, AErreur, AGenre)) return;
  NetEleveAncienNiveauASSR(this, ANet.NiveauASSR, ANet.TitulaireAFPS, AArticle, AErreur);
  TypeLoginCrypte login;
  login.DepuisAncienFormat({ANet.Login, static_cast<int32_t>(sizeof(ANet.Login))});
  TypeMotDePasseCrypte motDePasse;
  motDePasse.DepuisAncienFormat({ANet.MotDePasse, static_cast<int32_t>(sizeof(ANet.MotDePasse))}, false);
  TypeLoginCrypte loginENT;
  loginENT.DepuisAncienFormat({ANet.LoginENT, static_cast<int32_t>(sizeof(ANet.LoginENT))});
  AArticle.NumeroAuthentifiant = NetEleveAncienAuthentifiant(base, GAut_Tarvik, login, &motDePasse, ANet.MasquerMDP,
                                                             AArticle.Nom, AArticle.Prenom);
  AArticle.NumeroAuthentifiantENT =
      NetEleveAncienAuthentifiant(base, GAut_ENT, loginENT, nullptr, false, AArticle.Nom, AArticle.Prenom);
  NetEleveAncienRegimeVlm(base, ANet.RegimeHebdomadaire, AArticle);
  NetEleveAncienFinVlm(this, ANet, AArticle, AErreur);
}

void TNetEleveVLMAvant11_0_0::ApresLectureArticle(void* AAdresseStocke, uint32_t ANumero, IPtr<IResultat>& AErreur,
                                                  void* AArticle) {
  TNetXiTrvTypeAncien::ApresLectureArticle(AAdresseStocke, ANumero, AErreur, AArticle);
  if (AAdresseStocke == nullptr || ANumero == 0) return;
  const auto& stocke = *static_cast<const TypeNetEleveVLMAvant11_0_0*>(AAdresseStocke);
  const uint32_t ident = stocke.Ident;
  const uint32_t identGroupe = stocke.IdentResponsables;
  if (ident == 0 || identGroupe == 0) return;
  TBaseXiTrv* base = InstanciateurNetXiTrv::BaseXiTrvDeTable(this);
  auto* groupes = dynamic_cast<TXiResponsables*>(base->GetTable(TXiResponsables::StaticClass()));
  TXiRelationEleveResponsable* relations = base->XiRelationEleveResponsable();
  if (groupes == nullptr || relations == nullptr) return;
  for (uint32_t responsable : groupes->ResponsablesDuGroupe(identGroupe)) {
    if (relations->ExisteRelation(ANumero, responsable)) continue;
    const uint32_t rang = groupes->Rang(responsable);
    try {
      TypeRelationEleveResponsable relation{};
      relations->InitialiserArticle(relation);
      relation.NumeroEleve = ANumero;
      relation.NumeroResponsable = responsable;
      relation.ResponsableLegal = rang;
      relation.DestinataireBulletin = groupes->DestinataireBulletin(responsable);
      relation.DestinataireInfosEleve = groupes->DestinataireInfosEleve(responsable);
      relation.DestinataireInfosProfesseur = groupes->DestinataireInfosProfesseur(responsable);
      relation.AccesEspaceParents = true;
      if (rang == 1 || rang == 2) {
        IPtr<IResultat> sansSuite;
        relation.NumeroLienParente =
            IdentVersNumero(base->XiLienParente(),
                            LireNonAligne<uint32_t>(static_cast<const uint8_t*>(AAdresseStocke) +
                                                    offsetof(TypeNetEleveVLMAvant11_0_0, LiensDeParente) +
                                                    sizeof(uint32_t) * (rang - 1)),
                            false, 0, false, sansSuite, GetXi());
      }
      IPtr<IServiceRelationEleveResponsable> service;
      ServiceTrv_RelationEleveResponsable::ServiceRelationEleveResponsable(base->Services(), service);
      uint32_t numero = 0;
      service->CreerSurModele(relation, numero);
    } catch (const Exception&) {
      // The pupil stays without that guardian.
    }
    if (!groupes->DestinataireInfosEleve(responsable)) continue;
    try {
      IPtr<IServiceResponsable> service;
      ServiceTrv_Responsable::ServiceResponsable(base->Services(), service);
      service->ModifierDestinataireInfosGenerales(responsable, true);
    } catch (const Exception&) {
      // The guardian keeps its recipient flag.
    }
  }
}

void TNetEleveTessarinVLMAvant11_0_0::AvantLecture(IPtr<IResultat>& AErreur) {
  NetEleveAncienRegimeSortieParDefaut(this);
  TNetXiTrvTypeAncien::AvantLecture(AErreur);
}

void TNetEleveTessarinVLMAvant11_0_0::ConvertirDepuisNet(const TypeNetEleveTessarinVLMAvant11_0_0& ANet,
                                                         TypeEleve& AArticle, IPtr<IResultat>& AErreur,
                                                         uint8_t AGenre) {
  AErreur.reset();
  TBaseXiTrv* base = InstanciateurNetXiTrv::BaseXiTrvDeTable(this);
  TNetEleveAncienVlm stocke = NetEleveAncienAvant11(ANet);
  stocke.Adresse.NumeroPays = NetEleveAncienTraduire(this, base->XiPays(), ANet.NumeroPays, false, AErreur);
  stocke.NomClassePrecedente = NetEleveAncienNomClasse(this, ANet.NumeroClasseAnneePrecedente);
  stocke.IdentExamenScolaire = ANet.NumeroExamenScolaire;
  if (!NetEleveAncienDepuisVlm(this, stocke, AArticle, AErreur, AGenre)) return;
  NetEleveAncienNiveauASSR(this, ANet.NiveauASSR, ANet.TitulaireAFPS, AArticle, AErreur);
}
