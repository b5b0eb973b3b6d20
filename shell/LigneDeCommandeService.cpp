#include "shell/LigneDeCommandeService.h"

#include "foundation/DictionnaireExtensions.h"
#include "foundation/I_InformationApplicationJV.h"
#include "foundation/InformationApplication.h"
#include "platform/Conversions.h"
#include "platform/Exceptions.h"
#include "platform/Format.h"
#include "platform/Ressources.h"
#include "shell/CmdLine.h"
#include "shell/ListeJournauxHttp.h"
#include "shell/ParametresServeurHttp.h"
#include "shell/PersistanceParametresApplicatif.h"
#include "shell/RecuperateurConfiguration.h"
#include "shell/RessourcesShell.h"
#include "shell/ServiceControlManager.h"
#include "shell/ServiceNTMorvane.h"

namespace {

enum class TypeAction { Aucune, Installation, Desinstallation, DesinstallationMorvane };

// The value of ANom, raising "Paramètre "ANom" manquant" when it is required
// and absent; an absent optional switch gives the empty text.
Chaine LireValeur(const Chaine& ANom, bool ARequis) {
  Chaine valeur;
  if (!TCmdLine::ValeurParam(ANom, valeur) && ARequis) throw Exception(Format(LoadResString(rsParametreManquant), {ANom}));
  return valeur;
}

bool Present(const Chaine& ANom) {
  Chaine valeur;
  return TCmdLine::ValeurParam(ANom, valeur);
}

// The arguments handed on to the installed service: all but the action
// switches and the value switches with their values.
std::vector<Chaine> ParametresAPasserAuService() {
  static const Chaine kActions[] = {u"InstallerServiceNT", u"DesinstallerServiceNT"};
  static const Chaine kValeurs[] = {u"Identifiant", u"Titre", u"Descriptif", u"Groupe", u"NomApplication", u"Critere"};
  std::vector<Chaine> parametres;
  for (int32_t i = 1; i <= TCmdLine::ParamCount(); ++i) {
    bool ignore = false;
    for (const Chaine& action : kActions) ignore = ignore || TCmdLine::IemeParametreEst(i, action);
    bool avecValeur = false;
    for (const Chaine& nom : kValeurs) avecValeur = avecValeur || TCmdLine::IemeParametreEst(i, nom);
    if (avecValeur) {
      ++i;
    } else if (!ignore) {
      parametres.push_back(TCmdLine::ParamStr(i));
    }
  }
  return parametres;
}

// Both registrations go: one left behind would refuse the application's own
// registration of its information if the program went on.
void RetirerInformationApplication() {
  TSingletonDictionnaireExtensions::SupprimerExtension(IInformationApplication::IID);
  TSingletonDictionnaireExtensions::SupprimerExtension(IInformationApplicationJV::IID);
}

}  // namespace

bool TraiterLigneDeCommandeCommune(TServiceNTMorvane& AService, const TApplicationLigneDeCommande& AApplication) {
  TypeAction action = TypeAction::Aucune;
  if (Present(u"InstallerServiceNT")) action = TypeAction::Installation;
  if (Present(u"DesinstallerServiceNT")) action = TypeAction::Desinstallation;
  if (Present(u"DesinstallerServicesNTMorvane")) action = TypeAction::DesinstallationMorvane;
  if (action == TypeAction::Aucune) return false;

  try {
    const bool installation = action == TypeAction::Installation;
    const bool desinstallation = action == TypeAction::Desinstallation;
    AService.SetIdentifiant(LireValeur(u"Identifiant", installation || desinstallation));
    AService.SetTitre(LireValeur(u"Titre", installation));
    AService.FDescription = LireValeur(u"Descriptif", installation);
    AService.SetNomGroupe(LireValeur(u"Groupe", false));
    const Chaine nomProduit = LireValeur(u"NomApplication", installation || desinstallation);
    const Chaine critere = LireValeur(u"Critere", action == TypeAction::DesinstallationMorvane);

    AService.FParametresLigneDeCommande = ParametresAPasserAuService();

    switch (action) {
      case TypeAction::Installation:
        AApplication.InstallerServiceNT(nomProduit);
        break;
      case TypeAction::Desinstallation:
        AApplication.DesinstallerServiceNT(nomProduit);
        break;
      case TypeAction::DesinstallationMorvane: {
        Chaine rapport;
        TServiceControlManager::DesinstallerServicesMorvane(critere, rapport);
        if (!rapport.empty()) AApplication.AfficherMessage(rapport);
        break;
      }
      case TypeAction::Aucune:
        break;
    }
  } catch (const Exception& E) {
    AApplication.AfficherErreur(E.Message());
  }
  return true;
}

bool TraiterLigneDeCommandeServeurHttp(TServiceNTMorvane& AService, const TApplicationLigneDeCommande& AApplication) {
  if (TraiterLigneDeCommandeCommune(AService, AApplication)) return true;
  const bool installer = Present(u"install");
  const bool desinstaller = Present(u"uninstall");
  if (!installer && !desinstaller) return false;

  try {
    IPtr<IInformationApplication> information;
    try {
      information = AApplication.CreerInformationApplication
                        ? AApplication.CreerInformationApplication()
                        : IPtr<IInformationApplication>(
                              new TInformationApplicationJV(u"VIRAMEL", 4, u"VIRAMEL  .net", u"RUROVERA"));
      TSingletonDictionnaireExtensions::AjouterExtension({IInformationApplication::IID, IInformationApplicationJV::IID},
                                                         information);
      IPtr<IPersistanceParametresApplicatif> persistance(
          new TPersistanceParametresApplicatif(Chaine(), IPtr<IRecuperateurConfiguration>(new TRecuperateurConfiguration)));
      IPtr<TParametresServiceNTServeurHttp> serviceNT(new TParametresServiceNTServeurHttp(persistance));
      IPtr<TParametresServiceWebAdmin> webAdmin(new TParametresServiceWebAdmin(persistance));

      Chaine valeur;
      if (TCmdLine::ValeurParam(u"adrsrv", valeur)) serviceNT->SetAdresseIPServeur(valeur);
      if (TCmdLine::ValeurParam(u"portsrv", valeur)) serviceNT->SetPortTCPServeur(valeur);
      if (TCmdLine::ValeurParam(u"portsoap", valeur)) {
        webAdmin->SetPortTCP(valeur);
        webAdmin->SetAdministrable(!valeur.empty());
      }
      if (TCmdLine::ValeurParam(u"traceapplication", valeur)) {
        int32_t niveau = 0;
        if (!TryStrToInt(valeur, niveau)) niveau = 0;
        TListeJournauxHttp::Ecrire(persistance, kNoeudTracesApplicationServeurHttp, niveau > 0);
      }

      if (AApplication.DefinirIdentiteServiceNT) AApplication.DefinirIdentiteServiceNT();
      const Chaine nomProduit = information ? information->GetNomProduit() : Chaine();
      if (installer) AApplication.InstallerServiceNT(nomProduit);
      if (desinstaller) AApplication.DesinstallerServiceNT(nomProduit);
    } catch (...) {
      RetirerInformationApplication();
      throw;
    }
    RetirerInformationApplication();
  } catch (...) {
    // The short switches are run by installers without anybody to read an
    // error: their failures are silent and the program ends all the same.
  }
  return true;
}
