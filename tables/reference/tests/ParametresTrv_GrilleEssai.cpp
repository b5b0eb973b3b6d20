#include "tables/reference/tests/ParametresTrv_GrilleEssai.h"

#include <cstdio>

#include "datacore/SessionDeTravail.h"
#include "foundation/BinaryFormatter.h"
#include "foundation/FormatsSerialisation.h"
#include "foundation/ParametresTypes.h"
#include "foundation/tests/HexFlux.h"
#include "platform/Encodage.h"
#include "tables/reference/NomsGroupesParametres.h"

// ------------------------------------------------------------ persistence

void TPersistanceGrilleEssai::EnregistrerOperation(uint32_t AOperation, TOpenArray<IPtr<ICustomParametre>> AParametres,
                                                   bool AOption) {
  FJournal += "op" + std::to_string(AOperation) + "[" + DecrireValeurs(AParametres) + "]" + (AOption ? "!" : "") + " ";
  FOperations.push_back({AOperation, {AParametres.begin(), AParametres.end()}, AOption});
}

bool TPersistanceGrilleEssai::ChercherInterface(const TGUID& AIID, void** AObj) {
  return ChercherInterfaces<TPersistanceGrilleEssai, IPersistanceParametresBase>(this, AIID, AObj) ||
         TObjetInterfacable::ChercherInterface(AIID, AObj);
}

std::string DecrireValeurs(TOpenArray<IPtr<ICustomParametre>> AValeurs) {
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
    else if (auto* reel = dynamic_cast<TParametreReal*>(objet)) {
      char tampon[32];
      std::snprintf(tampon, sizeof tampon, "r%.17g", reel->GetValeur());
      texte += tampon;
    } else
      texte += "?";
  }
  return texte;
}

void RemplirDictionnaire(const std::vector<IPtr<ICustomParametre>>& AValeurs, TDictionnaireParametres& ADictionnaire) {
  for (const IPtr<ICustomParametre>& valeur : AValeurs) ADictionnaire.Add(valeur->GetNom(), valeur);
}

std::string EtatGrille(const TParametresGrille& AGrille) {
  std::string texte;
  const auto champ = [&](const char* ANom, double AValeur) {
    char tampon[64];
    std::snprintf(tampon, sizeof tampon, "%s=%.17g ", ANom, AValeur);
    texte += tampon;
  };
  const auto drapeaux = [&](const char* ANom, const TypeDrapeauxJours& AJours) {
    texte += ANom;
    texte += '=';
    for (Boolean jour : AJours) texte += jour ? '1' : '0';
    texte += ' ';
  };
  champ("PlacesParSequence", AGrille.GetPlacesParSequence());
  champ("SequencesParJour", AGrille.GetSequencesParJour());
  champ("DureeSequence", AGrille.GetDureeSequence().FValeur);
  champ("PremierJourSemaine", AGrille.GetPremierJourSemaine());
  drapeaux("JoursOuvres", AGrille.GetJoursOuvres());
  champ("DemiPensionActive", AGrille.GetDemiPensionActive());
  champ("ActivationRepartition", AGrille.GetActivationRepartition());
  champ("DemiPensionDebut", AGrille.GetDemiPensionDebut());
  champ("DemiPensionFin", AGrille.GetDemiPensionFin());
  for (uint32_t s = 0; s < TParametresGrille::cNombreServicesDemiPension; ++s) {
    const TypeServiceDemiPension& service = AGrille.GetServiceDemiPension(s);
    texte += "S" + std::to_string(s) + "(" + std::to_string(service.Debut) + "," + std::to_string(service.Fin) + "," +
             std::to_string(service.Effectif) + "," + (service.Actif ? "A" : "I");
    for (size_t semaine = 0; semaine < 52; ++semaine)
      for (size_t jour = 0; jour < 7; ++jour)
        if (service.Remplissage[semaine][jour] != 0)
          texte += ",R" + std::to_string(semaine + 1) + "." + std::to_string(jour) + "=" +
                   std::to_string(service.Remplissage[semaine][jour]);
    texte += ") ";
  }
  champ("JourneeContinue", AGrille.GetJourneeContinue());
  drapeaux("JoursConcernesDemiPension", AGrille.GetJoursConcernesDemiPensionParRang());
  champ("InterClasseActive1", AGrille.GetInterClasseActive(1));
  champ("InterClasseActive2", AGrille.GetInterClasseActive(2));
  champ("InterClassePlace1", AGrille.GetInterClassePlace(1));
  champ("InterClassePlace2", AGrille.GetInterClassePlace(2));
  drapeaux("Matins", AGrille.GetJoursLibres()[0]);
  drapeaux("ApresMidis", AGrille.GetJoursLibres()[1]);
  champ("AvecHeuresPleinesApresMidi", AGrille.GetAvecHeuresPleinesApresMidi());
  champ("GrilleImposeeParQEL", AGrille.GetGrilleImposeeParQEL());
  champ("PlaceDemiJourneeAbsence", AGrille.GetPlaceDemiJourneeAbsence());
  champ("NombreJoursOuvres", AGrille.GetNombreJoursOuvres());
  champ("PlacesParJour", AGrille.GetPlacesParJour());
  champ("DernierePlaceJour", AGrille.GetDernierePlaceJour());
  champ("DureePlace", AGrille.GetDureePlace().FValeur);
  champ("DernierJourOuvre", AGrille.GetDernierJourOuvre());
  champ("PlacesParSemaine", AGrille.GetPlacesParSemaine());
  champ("DernierePlaceSemaine", AGrille.GetDernierePlaceSemaine());
  champ("DernierMotPlacesSemaine", AGrille.GetDernierMotPlacesSemaine());
  champ("NombreMotsPlacesSemaine", AGrille.GetNombreMotsPlacesSemaine());
  champ("DureeSequenceEnMinutes", AGrille.GetDureeSequenceEnMinutes());
  champ("DureePlaceEnMinutes", AGrille.GetDureePlaceEnMinutes());
  champ("PlacesParSemaineComplete", AGrille.GetPlacesParSemaineComplete());
  return texte;
}

TGrilleSuivie::TGrilleSuivie() : Persistance(new TPersistanceGrilleEssai()) {
  Grille.Initialiser();
  Grille.SetPersistance(IPtr<IPersistanceParametresBase>(Persistance.get()));
}

TGrilleSuivie::~TGrilleSuivie() { Grille.SetPersistance(nullptr); }

// ------------------------------------------------------------ transactional base

MK_DEFINIR_CLASSE(TBaseXiGrilleEssai, TBaseXi, nullptr)
MK_DEFINIR_CLASSE(TNetBaseGrilleEssai, TNetBaseTrans, nullptr)

void TBaseXiGrilleEssai::CreerParametres() {
  Grille = new TParametresGrille();
  AjouterParametres(Grille);
}

TNetBaseGrilleEssai::TNetBaseGrilleEssai(TBaseXiGrilleEssai* ABaseXi, TNetSessionDeTravailClass AClasseSession)
    : TNetBaseTrans(0, AClasseSession, nullptr, nullptr, nullptr, nullptr, 0, ABaseXi) {
  auto* donnee = new TNetDonneeParametresBase(this);
  donnee->AjouterNetParametresBase(new TNetParametresBase(this, ABaseXi->Grille, cNomGroupeParametresGrille));
  RecenserDonnee(donnee);
}

void TNetBaseGrilleEssai::EnregistrerModification(const Chaine& ANomParametres, uint32_t AOperation,
                                                  TOpenArray<IPtr<ICustomParametre>> AParametres, bool) {
  TCommandeModificationParametreBase commande(GetNetDonneeParNom(cNomNetDonneeParametresBase), ANomParametres,
                                              AOperation, AParametres);
  TMemoryStream flux;
  TBinaryFormatter formatter(TEncoding::UTF8(), true, &flux, false, nullptr);
  Serialisation::SerialiserObjetAvecFormat(TFSFichierCommandes::Classe(), &commande, &formatter);
  FCommandes.push_back(Hex(flux));
}

TSessionSuivieGrille::TSessionSuivieGrille(TMulticastEventsManager* AEvenements, IInterface* AConteneur,
                                           TNetBase* ANetBase)
    : TNetSessionDeTravail(AEvenements, AConteneur, ANetBase) {
  GetEvenementChangement().Add(TSessionDeTravailChangeEvent(this, &TSessionSuivieGrille::SurChangement));
}

TContexteGrille::TContexteGrille() : BaseXi(TBaseXi::Creer<TBaseXiGrilleEssai>(0)) {
  Grille = BaseXi->Grille;
  Grille->Initialiser();
  Base = new TNetBaseGrilleEssai(BaseXi, ClasseSessionDeTravail<TSessionSuivieGrille>());
}

TContexteGrille::~TContexteGrille() {
  delete Base;
  delete BaseXi;
}

TCommandeModificationParametreBase* TContexteGrille::LireCommande(const std::string& AHex) {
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

TSessionSuivieGrille* TContexteGrille::Session() {
  return dynamic_cast<TSessionSuivieGrille*>(Base->GetSessionDeTravail());
}
