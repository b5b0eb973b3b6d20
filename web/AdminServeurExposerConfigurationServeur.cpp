#include "web/AdminServeurExposerConfigurationServeur.h"

#include <iterator>

#include "foundation/DictionnaireExtensions.h"
#include "foundation/I_PersistanceParametresApplicatif.h"
#include "foundation/XMLUtils.h"
#include "platform/Format.h"
#include "shell/ParametresServeurHttp.h"
#include "web/PortsAdminServeurHttp.h"

namespace {

using PortsAdminServeurHttp::Argument;

const TParametreSoap kConfigurationRepertoire[] = {{u"ACategorie", &TypeInfo_String}, {u"ARepertoireAbsolu", &TypeInfo_String}};
const TParametreSoap kConfigurationConnexion[] = {{u"AParametres", &TypeInfo_TInfosConnexionExterneClientLourd}};

const TOperationSoap kConfigurationOperations[] = {
    {u"AjouterRepertoiresFichiersExternes", kConfigurationRepertoire, 2, nullptr},
    {u"SetInfosConnexionExterneClientLourd", kConfigurationConnexion, 1, nullptr},
};

const TInterfaceSoap kConfigurationInterface{u"IJvAdminServeurHttpConfigurationServeur",
                                IJvAdminServeurHttpConfigurationServeur::IID, kConfigurationOperations,
                                static_cast<int32_t>(std::size(kConfigurationOperations))};

constexpr char16_t kConfigurationGroupeFichiersExternes[] = u"FICHIERSEXTERNES";

}  // namespace

const TInterfaceSoap& IJvAdminServeurHttpConfigurationServeur::Description() { return kConfigurationInterface; }

std::unique_ptr<TInvocableSoap> TJvAdminServeurExposerConfigurationServeur::Creer() {
  return std::make_unique<TJvAdminServeurExposerConfigurationServeur>();
}

void TJvAdminServeurExposerConfigurationServeur::Invoquer(int32_t AOperation, void* const* AArguments, void*) {
  switch (AOperation) {
    case 0:
      AjouterRepertoiresFichiersExternes(Argument<Chaine>(AArguments, 0), Argument<Chaine>(AArguments, 1));
      break;
    case 1: SetInfosConnexionExterneClientLourd(Argument<TInfosConnexionExterneClientLourd>(AArguments, 0)); break;
    default: throw EAssertionFailed(u"TJvAdminServeurExposerConfigurationServeur: opération inconnue");
  }
}

void TJvAdminServeurExposerConfigurationServeur::AjouterRepertoiresFichiersExternes(const Chaine& ACategorie,
                                                                                   const Chaine& ARepertoireAbsolu) {
  IPtr<IPersistanceParametresApplicatif> persistance = PersistanceParametresApplicatif();
  if (!persistance) return;
  // The folders are found again by the path "FICHIERSEXTERNES/<category>",
  // where a prefix would name a namespace: such a name would be stored and
  // never read.
  if (ACategorie.find(u':') != Chaine::npos)
    PortsAdminServeurHttp::Refuser(Format(LoadResString(rsAdminCategorieIncorrecte), {ACategorie}));
  IDOMElement racine;
  persistance->Racine(racine);
  // Made first, so that a name the XML layer refuses changes nothing.
  if (racine) racine.Document().CreerElement(ACategorie);
  IDOMElement groupe;
  persistance->NoeudAEcrire(kConfigurationGroupeFichiersExternes, 0, groupe, false);
  for (const IDOMNode& enfant : groupe.Enfants())
    if (enfant.EstElement() && enfant.NomNoeud() == ACategorie) TXMLFormateur::SupprimerElement(enfant);
  IDOMNode element;
  TXMLFormateur::AjouterElement(groupe, ACategorie, element, -1, ARepertoireAbsolu);
  if (!persistance->Enregistrer()) throw Exception(LoadResString(rsAdminParametresNonEnregistres));
}

void TJvAdminServeurExposerConfigurationServeur::SetInfosConnexionExterneClientLourd(
    const TInfosConnexionExterneClientLourd& AParametres) {
  IPtr<IParametresConnexionClientRiche> parametres = GetExtensionTypee<IParametresConnexionClientRiche>();
  if (!parametres) return;
  const Chaine port = PortsAdminServeurHttp::PortFiltre(AParametres.PortExterne, true);
  parametres->SetDesignation(AParametres.Designation);
  parametres->SetAdresseExterne(AParametres.AdresseExterne);
  parametres->SetPortExterne(port);
}

void EnregistrerPortConfigurationServeur(TRegistreSoap& ARegistre, const TOptionsInvocationSoap& AOptions) {
  ARegistre.EnregistrerInterface(kConfigurationInterface, IJvAdminServeurHttpConfigurationServeur::cNomPort, AOptions);
  ARegistre.EnregistrerClasse(kConfigurationInterface, &TJvAdminServeurExposerConfigurationServeur::Creer);
  ARegistre.EnregistrerType(&TypeInfo_TInfosConnexionExterneClientLourd, cEspaceNomsTypesAdminServeurHttp);
}
