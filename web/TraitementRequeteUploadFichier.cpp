#include "web/TraitementRequeteUploadFichier.h"

#include <memory>

#include "foundation/FluxSerialisable.h"
#include "foundation/Hachage.h"
#include "http/HttpChaine.h"
#include "http/MkConnexionHttp.h"
#include "http/ReponseHttp.h"
#include "platform/Conversions.h"
#include "platform/Exceptions.h"
#include "shell/CustomJournal.h"
#include "web/AnalyseRequeteXML.h"
#include "web/BufferSaisieClientLeger.h"
#include "web/CryptageInternet.h"
#include "web/ServicesEchangeWeb.h"
#include "web/SessionErreur.h"
#include "web/ThreadSaisieClientLeger.h"
#include "web/TypeHttpErreurRequete.h"
#include "web/VlmUtilitairesRequetesHttp.h"

MK_DEFINIR_CLASSE(TTraitementRequeteUploadFichier, TTraitementRequeteRurovEra, nullptr)

namespace {

// The order number a CAS proxy enciphered. One that does not read (a length
// field that is not a number, a body that is not hexadecimal) is no number,
// which the session refuses with its expired-page answer.
Chaine OrdreDechiffreCAS(const Chaine& AOrdre, const Chaine& AMotDePasse) {
  try {
    return TCryptageInternet::TryFluxDecrypteString(AOrdre, AMotDePasse);
  } catch (const std::exception&) {
    return Chaine();
  }
}

}  // namespace

THttpBufferSaisieClientLeger* TTraitementRequeteUploadFichier::Buffer() const { return TSaisieClientLeger::Buffer(); }

void TTraitementRequeteUploadFichier::ComposerReponse(TMkConnexionHttp& AConnexion, THttpGetFlag&,
                                                      TReponseHttp& AReponse) {
  const TServicesEchangeWeb& services = ServicesEchangeWeb();
  Objet_AnalyseRequeteXML* analyse = services.AnalyseRequeteXML;
  if (!analyse) throw Exception(u"La table des sessions n'existe pas");

  const Chaine nomFichier = Champ(AConnexion, u"NomFichier");
  Chaine nomPartie;
  std::unique_ptr<TFluxSerialisable> partie = AConnexion.FluxChampMultipart(u"fichier", nomPartie);
  const uint32_t session = _THttpChaine::StringToCardinal(Champ(AConnexion, u"NumeroDeSession"));
  Chaine ordre = Champ(AConnexion, u"NumeroOrdreCommunication");
  const Chaine idFichier = Champ(AConnexion, u"IDFichier");
  const Chaine idSaisie = Champ(AConnexion, u"IDSaisie");
  const Chaine parametresCAS = Champ(AConnexion, u"parametresCAS");
  const bool avecCAS = !parametresCAS.empty();

  Chaine motDePasse;
  if (ChiffrementCAS(AConnexion, avecCAS, motDePasse)) ordre = OrdreDechiffreCAS(ordre, motDePasse);

  AReponse.Corps.clear();
  if (session == 0 || !analyse->TransfertEnCours(session) || analyse->GenreEspaceSession(session) != Espace_Professeur)
    return;
  if (!JetonDeLaSession(AConnexion, session)) {
    RefuserJetonEtranger(AConnexion, AReponse);
    return;
  }

  // A form without the file part is checked as an empty file.
  std::unique_ptr<TStream> flux = partie ? std::move(partie) : std::make_unique<TFluxSerialisable>();
  const Chaine empreinte = Hachage::MD5EnHexa(Hachage::MD5Flux(*flux));
  // Refused before the session checks it, so that the browser's order
  // number still holds: the browser is told, and the input that names the
  // file will not find it.
  const auto refuser = [&] {
    AConnexion.ComposerSuivi(static_cast<int32_t>(session), _THttpChaine::StringToInteger(ordre),
                             LibelleErreurRequete(HttpErreurRequete_PieceJointeRefuse), u"Upload md5=" + empreinte);
    AReponse.Corps = TSessionErreur().RenvoyerErreur(HttpErreurRequete_PieceJointeRefuse);
  };
  THttpBufferSaisieClientLeger* buffer = Buffer();
  const auto place = [&] {
    return !buffer ||
           buffer->AccepterDocument(session, idSaisie, idFichier, flux) == TDocumentsSaisiesEnAttente::RD_Aucun;
  };
  if (flux->GetSize() > cTailleMaxFichier || !place()) {
    refuser();
    return;
  }

  TClientConnexionHttp client(AConnexion, services.BlackList);
  TypeHttpErreurRequete erreur = HttpErreurRequete_Aucune;
  Chaine reponse;
  analyse->Execute(client, session, reponse, erreur, parametresCAS, avecCAS, u"HEXA", Chaine(), nomFichier,
                   u"VerificationCoheranceFichiers", ordre);
  AConnexion.ComposerSuivi(static_cast<int32_t>(session), _THttpChaine::StringToInteger(ordre),
                           LibelleErreurRequete(erreur), u"Upload md5=" + empreinte);
  // Only a file the session took as its own waits: one it refused (another
  // name than the announced one, an order number that does not hold) came
  // from someone who cannot speak for that session.
  if (erreur == HttpErreurRequete_Aucune && buffer) {
    const TypeReponseEcritureRequete ecriture =
        buffer->AjouterStream(idSaisie, idFichier, flux.release(), true, session);
    if (ecriture != RER_OK)
      TCustomJournal::EcrireDansJournal(
          u"Exceptions",
          u"[TTraitementRequeteUploadFichier] fichier refusé par la file des saisies (" + IntToStr(ecriture) + u")");
  }
  AReponse.Corps = reponse;
}
