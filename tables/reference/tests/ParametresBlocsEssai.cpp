#include "tables/reference/tests/ParametresBlocsEssai.h"

#include <cstdio>
#include <memory>

#include "datacore/SessionDeTravail.h"
#include "foundation/BinaryFormatter.h"
#include "foundation/FormatsSerialisation.h"
#include "foundation/ParametresTypes.h"
#include "foundation/tests/HexFlux.h"
#include "platform/Encodage.h"
#include "tables/reference/NomsGroupesParametres.h"

namespace {

std::string Reel(double AValeur) {
  char tampon[32];
  std::snprintf(tampon, sizeof tampon, "%.17g", AValeur);
  return tampon;
}

std::string Booleen(bool AValeur) { return AValeur ? "1" : "0"; }

}  // namespace

// ------------------------------------------------------------ persistence

void TPersistanceParametresEssai::EnregistrerOperation(uint32_t AOperation,
                                                       TOpenArray<IPtr<ICustomParametre>> AParametres, bool AOption) {
  FJournal +=
      "op" + std::to_string(AOperation) + "[" + DecrireParametres(AParametres) + "]" + (AOption ? "!" : "") + " ";
  FOperations.push_back({AOperation, {AParametres.begin(), AParametres.end()}, AOption});
}

bool TPersistanceParametresEssai::ChercherInterface(const TGUID& AIID, void** AObj) {
  return ChercherInterfaces<TPersistanceParametresEssai, IPersistanceParametresBase>(this, AIID, AObj) ||
         TObjetInterfacable::ChercherInterface(AIID, AObj);
}

std::string DecrireParametres(TOpenArray<IPtr<ICustomParametre>> AValeurs) {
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
      texte += "b" + Booleen(booleen->GetValeur());
    else if (auto* reel = dynamic_cast<TParametreReal*>(objet))
      texte += "r" + Reel(reel->GetValeur());
    else if (auto* date = dynamic_cast<TParametreDateTime*>(objet))
      texte += "d" + Reel(date->GetValeur());
    else if (auto* chaine = dynamic_cast<TParametreString*>(objet))
      texte += "s\"" + VersUtf8(chaine->GetValeur()) + "\"";
    else
      texte += "?";
  }
  return texte;
}

void RejouerOperations(const std::vector<TPersistanceParametresEssai::TOperation>& AOperations,
                       TParametresBase& ABloc) {
  for (const TPersistanceParametresEssai::TOperation& operation : AOperations) {
    TDictionnaireParametres valeurs;
    RemplirDictionnaire(operation.Valeurs, valeurs);
    ABloc.ExecuterOperation(operation.Numero, valeurs);
  }
}

// ------------------------------------------------------------ states

std::string EtatPrevisionnel(const TParametresPrevisionnel& ABloc) {
  const TypePreferencesPrev& preferences = ABloc.GetPreferences();
  return "CalculParClassePrev=" + Booleen(preferences.CalculParClassePrev) +
         " ColsMasquees=" + std::to_string(preferences.ColsMasquees.FOctets[0]) +
         " DateRecuperation=" + Reel(preferences.DateRecuperation) +
         " AffecterServicesSansDiscipline=" + Booleen(ABloc.GetAffecterServicesSansDiscipline()) +
         " TenirCompteIndisposRepartition=" + Booleen(ABloc.GetTenirCompteIndisposRepartition()) +
         " TotalDGH=" + Reel(ABloc.GetTotalDGH()) + " TotalHS=" + Reel(ABloc.GetTotalHS()) +
         " NombreElevesParClasseParDefaut=" + std::to_string(ABloc.GetNombreElevesParClasseParDefaut()) +
         " NombreElevesParGroupeParDefaut=" + std::to_string(ABloc.GetNombreElevesParGroupeParDefaut());
}

std::string EtatRessources(const TParametresRessources& ABloc) {
  const TypeNommagePartie& parties = ABloc.GetNommageParties();
  const TypeNommageGroupe& groupes = ABloc.GetNommageGroupes();
  const auto texte = [](const Chaine& AValeur) { return "\"" + VersUtf8(AValeur) + "\""; };
  std::string etat = "PrefixerAvecClasse=" + Booleen(parties.FPrefixerAvecClasse) +
                     " PrefixerAvecMatiere=" + Booleen(parties.FPrefixerAvecMatiere) +
                     " PrefixeStd=" + texte(parties.FPrefixeStd) + " NomPartieFille=" + texte(parties.FNomPartieFille) +
                     " NomPartieGarcon=" + texte(parties.FNomPartieGarcon) +
                     " NomPartie1Tiers=" + texte(parties.FNomPartie1Tiers) +
                     " NomPartie2Tiers=" + texte(parties.FNomPartie2Tiers) +
                     " PartitionDedoublement=" + texte(parties.FPartitionDedoublement) +
                     " PartitionUnTiersDeuxTiers=" + texte(parties.FPartitionUnTiersDeuxTiers) +
                     " PartitionGarconsFilles=" + texte(parties.FPartitionGarconsFilles) +
                     " PartitionArbitraire=" + texte(parties.FPartitionArbitraire) +
                     " PrefixerPartiesDblAvecClasse=" + Booleen(parties.FPrefixerPartiesDblAvecClasse) +
                     " SuffixePartiesDbl=" + texte(parties.FSuffixePartiesDbl) + " PatternNom=";
  for (TEnumOptionsNomGroupe composant : groupes.PatternNom) etat += std::to_string(composant);
  return etat + " SuffixeNom=" + texte(groupes.SuffixeNom) +
         " QuotiteProfesseurParDefaut=" + Reel(ABloc.GetQuotiteProfesseurParDefaut().FValeur);
}

std::string EtatNotation(const TParametresNotation& ABloc) {
  std::string etat =
      "GenreHyperNoteParDefaut=" + std::to_string(static_cast<int>(ABloc.GetGenreHyperNoteParDefaut())) +
      " EcartHyperNoteHaut=" + std::to_string(ABloc.GetEcartHyperNoteHaut()) +
      " EcartHyperNoteBas=" + std::to_string(ABloc.GetEcartHyperNoteBas()) +
      " AfficherMoyenneGenerale=" + Booleen(ABloc.GetAfficherMoyenneGenerale()) +
      " ResultatAfficherRegroupement=" + Booleen(ABloc.GetResultatAfficherRegroupement()) +
      " NotationParDefaut=" + std::to_string(static_cast<int>(ABloc.GetNotationParDefaut())) +
      " BaremeServiceNotation=" + std::to_string(ABloc.GetBaremeServiceNotation()) + " TailleMaxAppreciation=";
  for (uint32_t taille : ABloc.GetTailleMaxAppreciation()) etat += std::to_string(taille) + ",";
  return etat + " AfficherMoyenneAnnuelleDesServices=" + Booleen(ABloc.GetAfficherMoyenneAnnuelleDesServices()) +
         " AfficherMoyenneGeneraleSuiviPluriannuel=" + Booleen(ABloc.GetAfficherMoyenneGeneraleSuiviPluriannuel()) +
         " AfficherAbbreviationNiveauDAcquisition=" + Booleen(ABloc.GetAfficherAbbreviationNiveauDAcquisition());
}

std::string HexTexte(const std::string& ATexte) {
  char tampon[9];
  const auto taille = static_cast<uint32_t>(ATexte.size());
  std::snprintf(tampon, sizeof tampon, "%02X%02X%02X%02X", taille & 0xFF, (taille >> 8) & 0xFF, (taille >> 16) & 0xFF,
                taille >> 24);
  std::string hex = tampon;
  for (unsigned char c : ATexte) {
    std::snprintf(tampon, sizeof tampon, "%02X", c);
    hex += tampon;
  }
  return hex;
}

// ------------------------------------------------------------ transactional base

MK_DEFINIR_CLASSE(TBaseXiParametresEssai, TBaseXi, nullptr)
MK_DEFINIR_CLASSE(TNetBaseParametresEssai, TNetBaseTrans, nullptr)

void TBaseXiParametresEssai::CreerParametres() {
  Previsionnel = new TParametresPrevisionnel();
  AjouterParametres(Previsionnel);
  Ressources = new TParametresRessources();
  AjouterParametres(Ressources);
  Notation = new TParametresNotation();
  AjouterParametres(Notation);
}

TNetBaseParametresEssai::TNetBaseParametresEssai(TBaseXiParametresEssai* ABaseXi,
                                                 TNetSessionDeTravailClass AClasseSession)
    : TNetBaseTrans(0, AClasseSession, nullptr, nullptr, nullptr, nullptr, 0, ABaseXi) {
  auto* donnee = new TNetDonneeParametresBase(this);
  donnee->AjouterNetParametresBase(
      new TNetParametresBase(this, ABaseXi->Previsionnel, cNomGroupeParametresPrevisionnel));
  donnee->AjouterNetParametresBase(new TNetParametresBase(this, ABaseXi->Ressources, cNomGroupeParametresRessources));
  donnee->AjouterNetParametresBase(new TNetParametresBase(this, ABaseXi->Notation, cNomGroupeParametresNotation));
  RecenserDonnee(donnee);
}

void TNetBaseParametresEssai::EnregistrerModification(const Chaine& ANomParametres, uint32_t AOperation,
                                                      TOpenArray<IPtr<ICustomParametre>> AParametres, bool) {
  TCommandeModificationParametreBase commande(GetNetDonneeParNom(cNomNetDonneeParametresBase), ANomParametres,
                                              AOperation, AParametres);
  TMemoryStream flux;
  TBinaryFormatter formatter(TEncoding::UTF8(), true, &flux, false, nullptr);
  Serialisation::SerialiserObjetAvecFormat(TFSFichierCommandes::Classe(), &commande, &formatter);
  FCommandes.push_back(Hex(flux));
}

TContexteParametres::TContexteParametres() : BaseXi(TBaseXi::Creer<TBaseXiParametresEssai>(0)) {
  Previsionnel = BaseXi->Previsionnel;
  Ressources = BaseXi->Ressources;
  Notation = BaseXi->Notation;
  Base = new TNetBaseParametresEssai(BaseXi, ClasseSessionDeTravail<TSessionSuivieGrille>());
}

TContexteParametres::~TContexteParametres() {
  delete Base;
  delete BaseXi;
}

IPtr<IResultat> TContexteParametres::ExecuterCommande(const std::string& AHex) {
  TMemoryStream flux;
  RemplirDepuisHex(flux, AHex);
  TBinaryFormatter formatter(TEncoding::UTF8(), true, &flux, false, nullptr);
  formatter.SetContexte(new TContexteSerialisationNetBase(Base));
  std::unique_ptr<TCommandeModificationParametreBase> commande(new TCommandeModificationParametreBase());
  Serialisation::DeserialiserObjetAvecFormat(TFSFichierCommandes::Classe(), commande.get(), &formatter);
  IPtr<IResultat> erreur;
  commande->Executer(erreur);
  return erreur;
}

TSessionSuivieGrille* TContexteParametres::Session() {
  return dynamic_cast<TSessionSuivieGrille*>(Base->GetSessionDeTravail());
}
