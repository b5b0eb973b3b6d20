// The network orders of the link (link/format-trame.md, order and reply
// envelopes): the envelope read from a message's payload, then the order it
// carries rebuilt by its class name and read in request form (an order the
// main server sends) or in reply form (the reply to one this program sent),
// as the client/server component does. The first input byte chooses:
// bit 0 the reply envelope, bit 1 the reply form.
#include <cstdint>
#include <string>

#include "datacore/OrdreReseau.h"
#include "foundation/ExceptionNet.h"
#include "foundation/FormatsSerialisation.h"
#include "foundation/OutilsSerialisation.h"
#include "link/InfosLiveEduClient.h"
#include "link/InvocationService.h"
#include "link/OrdreDeclencherException.h"
#include "link/OrdresBaseUtilisateurs.h"
#include "link/ResultatsServices.h"
#include "link/TrameReseau.h"
#include "link/TransfertFlux.h"
#include "platform/Exceptions.h"
#include "platform/Flux.h"
#include "tools/fuzz/Fuzz.h"

namespace FuzzOrdresReseau {

constexpr uint8_t kEnveloppeReponse = 1;
constexpr uint8_t kFormeReponse = 2;

TypeClasseFormatSerialisation Forme(uint8_t AOptions) {
  if ((AOptions & kFormeReponse) != 0) return TFSModeReponse::Classe();
  return TFSModeRequete::Classe();
}

void Graine(const std::string& ANom, TOrdreReseau* AOrdre, uint8_t AOptions) {
  const TypeClasseFormatSerialisation forme = Forme(AOptions);
  const TypeOctets donnees = FormesOrdre::Ecrire(AOrdre, forme);
  TypeOctets enveloppe;
  if ((AOptions & kEnveloppeReponse) != 0) {
    TypeReponseOrdreReseau reponse;
    reponse.NomClasse = AOrdre->ClassName();
    enveloppe =
        TrameReseau::ConstruireReponseOrdreReseau(reponse, donnees.data(), static_cast<uint32_t>(donnees.size()));
  } else {
    TypeEnvoiOrdreReseau envoi;
    envoi.InfosEchange.IdentConnexion = 5;
    envoi.InfosEchange.Genre = GE_Unique;
    envoi.NomClasse = AOrdre->ClassName();
    envoi.IdentifiantInterlocuteur = 8;
    enveloppe = TrameReseau::ConstruireEnvoiOrdreReseau(envoi, donnees.data(), static_cast<uint32_t>(donnees.size()));
  }
  Fuzz::Octets graine{AOptions};
  graine.insert(graine.end(), enveloppe.begin(), enveloppe.end());
  Fuzz::EcrireGraine(ANom, graine);
}

}  // namespace FuzzOrdresReseau

namespace FuzzOrdresReseau {

// The orders the main server exchanges with this program, as the program
// declares them at start (and the users base's and LiveEdu's, which their
// objects declare).
void InitialiserCible() {
  DeclarerOrdresReseau();
  DeclarerResultatsServices();
  DeclarerOrdreDeclencherException();
  DeclarerInvocationServices();
  TransfertFlux::DeclarerTransfertFlux();
  DeclarerOrdresBaseUtilisateurs();
  TCommandeChangementsInfosLiveEdu::GetMetaInfoClasse();
}

void EcrireGraines() {
  TCommandeRecupererBaseUtilisateurs recuperer;
  recuperer.SetComplet(true);
  const uint8_t base[] = {1, 2, 3, 4, 5};
  recuperer.Flux()->Write(base, sizeof base);
  for (uint8_t options = 0; options < 4; ++options) Graine("recuperer-" + std::to_string(options), &recuperer, options);
  TOrdreInvocationService invocation;
  invocation.FPositionMethode = 3;
  for (uint8_t options = 0; options < 4; ++options)
    Graine("invocation-" + std::to_string(options), &invocation, options);
  TOrdreDeclencherException exception(EExceptionSerialisable(u"refusé"), nullptr);
  Graine("exception", &exception, kEnveloppeReponse | kFormeReponse);
  TOrdreModificationUtilisateur utilisateur;
  Graine("utilisateur", &utilisateur, 0);
  TCommandeChangementsInfosLiveEdu liveEdu;
  Graine("liveedu", &liveEdu, 0);
}

int TesterEntree(const uint8_t* AOctets, size_t ATaille) {
  if (ATaille < 1) return 0;
  const uint8_t options = AOctets[0];
  const uint8_t* charge = AOctets + 1;
  const auto tailleCharge = static_cast<uint32_t>(ATaille - 1);
  const uint8_t* donnees = nullptr;
  uint32_t tailleDonnees = 0;
  bool enveloppeLue = false;
  // A payload shorter than its envelope says is EReadError; a class name
  // longer than 128 units the short strings' plain error.
  Fuzz::Tolerer({EReadError::StaticClass(), Exception::StaticClass()}, [&] {
    if ((options & kEnveloppeReponse) != 0) {
      TypeReponseOrdreReseau reponse;
      TrameReseau::LireReponseOrdreReseau(charge, tailleCharge, reponse, donnees, tailleDonnees);
    } else {
      TypeEnvoiOrdreReseau envoi;
      TrameReseau::LireEnvoiOrdreReseau(charge, tailleCharge, envoi, donnees, tailleDonnees);
    }
    enveloppeLue = true;
  });
  if (!enveloppeLue) return 0;
  if (donnees < charge || donnees + tailleDonnees > charge + tailleCharge)
    Fuzz::Signaler("données de l'enveloppe hors de la charge du message");
  const TypeClasseFormatSerialisation forme = Forme(options);
  IPtr<IInterface> objet;
  // A short or malformed stream is EReadError, a value out of its range
  // ERangeError, a stream or size the order refuses an EExceptionNet, an
  // unknown class name the plain error of the meta-information.
  Fuzz::Tolerer(
      {EReadError::StaticClass(), ERangeError::StaticClass(), EExceptionNet::StaticClass(), Exception::StaticClass()},
      [&] { FormesOrdre::Lire(donnees, tailleDonnees, forme, nullptr, objet); });
  AbandonnerObjetLu(objet);
  return 0;
}

const Fuzz::TInscriptionCible kInscription{"ordres_reseau", InitialiserCible, EcrireGraines, TesterEntree};

}  // namespace FuzzOrdresReseau
