#include "link/OrdreTelechargementFichierExterne.h"

#include "datacore/I_InstanciateurBase.h"
#include "datacore/ListeNetBases.h"
#include "datacore/NetBase.h"
#include "foundation/DictionnaireExtensions.h"
#include "foundation/Formatter.h"
#include "link/RessourcesLien.h"
#include "link/I_GestionnaireCacheFichiersExternes.h"
#include "platform/Exceptions.h"
#include "platform/Format.h"
#include "shell/GestionnaireInterlocuteurs.h"

MK_DEFINIR_CLASSE(TOrdreTelechargementFichierExterne, TObject, nullptr)

TOrdreTelechargementFichierExterne::TOrdreTelechargementFichierExterne()
    : Donnees(std::make_unique<TFluxSerialisable>()) {}

TOrdreTelechargementFichierExterne::~TOrdreTelechargementFichierExterne() = default;

void TOrdreTelechargementFichierExterne::EcrireRequete(IFormatter* AFormatter) const {
  AFormatter->WriteCardinal(RangBase);
  AFormatter->WriteCardinal(NumeroFichierExterne);
  AFormatter->WriteString(GuidSession);
  AFormatter->WriteInt64(Position);
  AFormatter->WriteInt64(TailleDemandee);
}

void TOrdreTelechargementFichierExterne::LireRequete(IFormatter* AFormatter) {
  AFormatter->ReadCardinal(RangBase);
  AFormatter->ReadCardinal(NumeroFichierExterne);
  AFormatter->ReadString(GuidSession);
  AFormatter->ReadInt64(Position);
  AFormatter->ReadInt64(TailleDemandee);
}

void TOrdreTelechargementFichierExterne::EcrireReponse(IFormatter* AFormatter) const {
  AFormatter->WriteCardinal(RangBase);
  AFormatter->WriteCardinal(NumeroFichierExterne);
  AFormatter->WriteString(GuidSession);
  IPtr<IBinaryFormatter> binaire = InterfaceComme<IBinaryFormatter>(static_cast<IInterface*>(AFormatter));
  binaire->WriteStream(Donnees.get());
  AFormatter->WriteCardinal(static_cast<uint32_t>(CompteRendu));
}

void TOrdreTelechargementFichierExterne::LireReponse(IFormatter* AFormatter) {
  AFormatter->ReadCardinal(RangBase);
  AFormatter->ReadCardinal(NumeroFichierExterne);
  AFormatter->ReadString(GuidSession);
  IPtr<IBinaryFormatter> binaire = InterfaceComme<IBinaryFormatter>(static_cast<IInterface*>(AFormatter));
  Donnees = std::make_unique<TFluxSerialisable>();
  binaire->ReadStream(Donnees.get());
  Donnees->SetPosition(0);
  uint32_t compteRendu = 0;
  AFormatter->ReadCardinal(compteRendu);
  // The report comes from the other side: a value of no known report is
  // refused rather than read as one.
  if (compteRendu > CRFEX_ErreurSuppressionFichierPhysique)
    throw EReadError(Format(LoadResString(rsLienCompteRenduFichierExterneInconnu), {compteRendu}));
  CompteRendu = static_cast<TypeCompteRenduActionFichierExterne>(compteRendu);
}

void TOrdreTelechargementFichierExterne::TraiterReponse() {
  TListeNetBases* liste = ListeNetBases::ListeNetBases();
  if (liste == nullptr || RangBase > static_cast<uint32_t>(INT32_MAX) ||
      !liste->NetBaseAssignee(static_cast<int32_t>(RangBase)))
    return;
  TNetBase* base = liste->GetNetBase(static_cast<int32_t>(RangBase), IPtr<IInstanciateurBase>());
  if (base == nullptr) return;
  IPtr<IGestionnaireCacheFichiersExternes> cache = Supports<IGestionnaireCacheFichiersExternes>(base->CommeInterface());
  if (!cache) return;
  Donnees->SetPosition(0);
  cache->ArriveeFlux(NumeroFichierExterne, GuidSession, CompteRendu, Donnees.get());
}

namespace OrdreTelechargementFichierExterne {

void Envoyer(TOrdreTelechargementFichierExterne& AOrdre) {
  IPtr<IEnvoiOrdreTelechargementFichierExterne> envoi =
      GetExtensionTypee<IEnvoiOrdreTelechargementFichierExterne>();
  if (!envoi) throw Exception(LoadResString(rsLienAucunEnvoiOrdresFichierExterne));
  IPtr<IGestionnaireInterlocuteurs> gestionnaire = GestionnaireInterlocuteurs();
  IPtr<IInterlocuteur> interlocuteur;
  if (!gestionnaire ||
      !gestionnaire->GetInterlocuteur(TOrdreTelechargementFichierExterne::cGenreInterlocuteurServeur, interlocuteur))
    throw Exception(Format(LoadResString(rsLienAucunInterlocuteur),
                           {TOrdreTelechargementFichierExterne::cGenreInterlocuteurServeur}));
  envoi->EnvoyerAsynchrone(interlocuteur.get(), AOrdre);
}

}  // namespace OrdreTelechargementFichierExterne
