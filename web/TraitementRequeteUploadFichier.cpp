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

THttpBufferSaisieClientLeger* TTraitementRequeteUploadFichier::Buffer() const { return TSaisieClientLeger::Buffer(); }

void TTraitementRequeteUploadFichier::ComposerReponse(TMkConnexionHttp& AConnexion, THttpGetFlag&,
                                                      TReponseHttp& AReponse) {
  const TServicesEchangeWeb& services = ServicesEchangeWeb();
  Objet_AnalyseRequeteXML* analyse = services.AnalyseRequeteXML;
  if (!analyse) throw Exception(u"La table des sessions n'existe pas");

  const Chaine nomFichier = Champ(AConnexion, u"NomFichier");
  Chaine nomPartie;
  std::unique_ptr<TFluxSerialisable> flux = AConnexion.FluxChampMultipart(u"fichier", nomPartie);
  const uint32_t session = _THttpChaine::StringToCardinal(Champ(AConnexion, u"NumeroDeSession"));
  Chaine ordre = Champ(AConnexion, u"NumeroOrdreCommunication");
  const Chaine idFichier = Champ(AConnexion, u"IDFichier");
  const Chaine idSaisie = Champ(AConnexion, u"IDSaisie");
  const Chaine parametresCAS = Champ(AConnexion, u"parametresCAS");
  const bool avecCAS = !parametresCAS.empty();

  Chaine motDePasse;
  if (ChiffrementCAS(AConnexion, avecCAS, motDePasse))
    ordre = TCryptageInternet::TryFluxDecrypteString(ordre, motDePasse);

  AReponse.Corps.clear();
  if (session == 0 || !analyse->TransfertEnCours(session) || analyse->GenreEspaceSession(session) != Espace_Professeur)
    return;

  // A form without the file part is checked as an empty file.
  if (!flux) flux = std::make_unique<TFluxSerialisable>();
  const Chaine empreinte = Hachage::MD5EnHexa(Hachage::MD5Flux(*flux));
  const int64_t taille = flux->GetSize();
  if (taille > cTailleMaxFichier) {
    // Refused before the session checks it: the browser is told, and the
    // input that names the file will not find it.
    AConnexion.ComposerSuivi(static_cast<int32_t>(session), _THttpChaine::StringToInteger(ordre),
                             LibelleErreurRequete(HttpErreurRequete_PieceJointeRefuse), u"Upload md5=" + empreinte);
    AReponse.Corps = TSessionErreur().RenvoyerErreur(HttpErreurRequete_PieceJointeRefuse);
    return;
  }

  TClientConnexionHttp client(AConnexion, services.BlackList);
  TypeHttpErreurRequete erreur = HttpErreurRequete_Aucune;
  Chaine reponse;
  analyse->Execute(client, session, reponse, erreur, parametresCAS, avecCAS, u"HEXA", Chaine(), nomFichier,
                   u"VerificationCoheranceFichiers", ordre);
  AConnexion.ComposerSuivi(static_cast<int32_t>(session), _THttpChaine::StringToInteger(ordre),
                           LibelleErreurRequete(erreur), u"Upload md5=" + empreinte);
  if (erreur != HttpErreurRequete_PieceJointeRefuse) {
    if (THttpBufferSaisieClientLeger* buffer = Buffer()) {
      flux->SetPosition(0);
      const TypeReponseEcritureRequete ecriture = buffer->AjouterStream(idSaisie, idFichier, flux.release(), true, session);
      if (ecriture != RER_OK)
        TCustomJournal::EcrireDansJournal(
            u"Exceptions",
            u"[TTraitementRequeteUploadFichier] fichier refusé par la file des saisies (" + IntToStr(ecriture) + u")");
    }
  }
  AReponse.Corps = reponse;
}
