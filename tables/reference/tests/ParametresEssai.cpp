#include "tables/reference/tests/ParametresEssai.h"

#include <cstdio>
#include <memory>

#include "datacore/ComportementCS.h"
#include "foundation/BinaryFormatter.h"
#include "foundation/FormatsSerialisation.h"
#include "foundation/ParametresTypes.h"
#include "foundation/tests/HexFlux.h"
#include "platform/Encodage.h"

std::string TexteReelEssai(double AValeur) {
  char tampon[32];
  std::snprintf(tampon, sizeof tampon, "%.17g", AValeur);
  return tampon;
}

namespace {

std::string Decrire(TOpenArray<IPtr<ICustomParametre>> AValeurs, bool ADatesEtTextes) {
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
      texte += booleen->GetValeur() ? "b1" : "b0";
    else if (auto* reel = dynamic_cast<TParametreReal*>(objet))
      texte += "r" + TexteReelEssai(reel->GetValeur());
    else if (!ADatesEtTextes)
      texte += "?";
    else if (auto* date = dynamic_cast<TParametreDateTime*>(objet))
      texte += "d" + TexteReelEssai(date->GetValeur());
    else if (auto* chaine = dynamic_cast<TParametreString*>(objet))
      texte += "s\"" + VersUtf8(chaine->GetValeur()) + "\"";
    else
      texte += "?";
  }
  return texte;
}

}  // namespace

// ------------------------------------------------------------ persistence

void TPersistanceParametresEssai::EnregistrerOperation(uint32_t AOperation,
                                                       TOpenArray<IPtr<ICustomParametre>> AParametres, bool AOption) {
  FJournal += "op" + std::to_string(AOperation) + "[" + FDecrire(AParametres) + "]" + (AOption ? "!" : "") + " ";
  FOperations.push_back({AOperation, {AParametres.begin(), AParametres.end()}, AOption});
}

bool TPersistanceParametresEssai::ChercherInterface(const TGUID& AIID, void** AObj) {
  return ChercherInterfaces<TPersistanceParametresEssai, IPersistanceParametresBase>(this, AIID, AObj) ||
         TObjetInterfacable::ChercherInterface(AIID, AObj);
}

std::string DecrireParametres(TOpenArray<IPtr<ICustomParametre>> AValeurs) { return Decrire(AValeurs, true); }

std::string DecrireParametresNumeriques(TOpenArray<IPtr<ICustomParametre>> AValeurs) {
  return Decrire(AValeurs, false);
}

void RemplirDictionnaire(const std::vector<IPtr<ICustomParametre>>& AValeurs, TDictionnaireParametres& ADictionnaire) {
  for (const IPtr<ICustomParametre>& valeur : AValeurs) ADictionnaire.Add(valeur->GetNom(), valeur);
}

void RejouerOperations(const std::vector<TPersistanceParametresEssai::TOperation>& AOperations,
                       TParametresBase& ABloc) {
  for (const TPersistanceParametresEssai::TOperation& operation : AOperations) {
    TDictionnaireParametres valeurs;
    RemplirDictionnaire(operation.Valeurs, valeurs);
    ABloc.ExecuterOperation(operation.Numero, valeurs);
  }
}

// ------------------------------------------------------------ transactional base

TSessionSuivieParametres::TSessionSuivieParametres(TMulticastEventsManager* AEvenements, IInterface* AConteneur,
                                                   TNetBase* ANetBase)
    : TNetSessionDeTravail(AEvenements, AConteneur, ANetBase) {
  GetEvenementChangement().Add(TSessionDeTravailChangeEvent(this, &TSessionSuivieParametres::SurChangement));
}

MK_DEFINIR_CLASSE(TNetBaseParametresEssai, TNetBaseTrans, nullptr)

TNetBaseParametresEssai::TNetBaseParametresEssai(TBaseXi* ABaseXi, TNetSessionDeTravailClass AClasseSession,
                                                 std::initializer_list<TGroupe> AGroupes)
    : TNetBaseTrans(0, AClasseSession, nullptr, nullptr, nullptr, nullptr, 0, ABaseXi) {
  auto* donnee = new TNetDonneeParametresBase(this);
  for (const TGroupe& groupe : AGroupes)
    donnee->AjouterNetParametresBase(new TNetParametresBase(this, groupe.Bloc, groupe.Nom));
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

// ------------------------------------------------------------ context

TContexteParametresEssai::~TContexteParametresEssai() {
  delete Base;
  delete BaseXi;
}

void TContexteParametresEssai::Attacher(std::initializer_list<TNetBaseParametresEssai::TGroupe> AGroupes) {
  Base = new TNetBaseParametresEssai(BaseXi, ClasseSessionDeTravail<TSessionSuivieParametres>(), AGroupes);
}

TCommandeModificationParametreBase* TContexteParametresEssai::LireCommande(const std::string& AHex) {
  TMemoryStream flux;
  RemplirDepuisHex(flux, AHex);
  TBinaryFormatter formatter(TEncoding::UTF8(), true, &flux, false, nullptr);
  formatter.SetContexte(new TContexteSerialisationNetBase(Base));
  auto* commande = new TCommandeModificationParametreBase();
  try {
    Serialisation::DeserialiserObjetAvecFormat(TFSFichierCommandes::Classe(), commande, &formatter);
  } catch (...) {
    // The caller sees the failure; the half-read command goes.
    delete commande;
    throw;
  }
  return commande;
}

IPtr<IResultat> TContexteParametresEssai::ExecuterCommande(const std::string& AHex) {
  std::unique_ptr<TCommandeModificationParametreBase> commande(LireCommande(AHex));
  IPtr<IResultat> erreur;
  commande->Envoyer(TComportementLocal::Classe(), 0, erreur);
  return erreur;
}

TSessionSuivieParametres* TContexteParametresEssai::Session() {
  return dynamic_cast<TSessionSuivieParametres*>(Base->GetSessionDeTravail());
}
