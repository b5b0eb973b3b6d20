#pragma once
// TTraitementRequeteHttpFichier: the request handler that serves a file from
// a folder on disk, with If-Modified-Since: 404 for a file that is not
// there, 304 for a copy the browser already holds, otherwise the file with
// its media type (by extension) and its date, not cacheable. Subclasses map
// requests to their own files and give their own media types and cache
// rules.
//
// Whatever the mapping, nothing outside the handler's root folder is ever
// sent: the request path goes through the engine's confining routine, and
// the file actually opened must lie inside the root once every symbolic
// link is resolved; anything else is answered 404. The server keeps a
// file's bytes once read, and sends them again while the name still leads
// to that same file, unchanged, after one look at its state: a file
// changed on disk is read anew at its next request, and one removed is
// answered 404 as before. Main thread only.
#include <memory>
#include <string>

#include "http/TraitementRequeteHttp.h"
#include "platform/DateHeure.h"
#include "platform/Texte.h"

class TFluxFichierSousRacine;

class TTraitementRequeteHttpFichier : public TTraitementRequeteHttp {
  MK_CLASSE(TTraitementRequeteHttpFichier);

 public:
  // ARacine: the folder served ("\" accepted). Empty: nothing is served.
  explicit TTraitementRequeteHttpFichier(Chaine ARacine);

  // The file, or 404, or 304 (see above). The answer flag stays
  // hgWillSendMySelf; the charset is cleared (the bytes go out as they are).
  void ComposerReponse(TMkConnexionHttp& AConnexion, THttpGetFlag& AFlag, TReponseHttp& AReponse) override;
  // The disk file a request names: its path (percent-decoded once, "\" read
  // as "/") under the root; empty when the path could lead out of it.
  virtual Chaine GetNomFichier(TMkConnexionHttp& AConnexion);
  // The folder the file ANomFichier must lie in once its links are
  // resolved: here the handler's root; a handler that serves several
  // folders names the one the file was found under.
  virtual Chaine RacineDuFichier(const Chaine& ANomFichier);
  // The file ANomFichier opened for sending, nil when there is none to
  // send: here inside RacineDuFichier once its links are resolved; a
  // handler whose files no link may lead to opens them without following
  // any.
  virtual std::unique_ptr<TFluxFichierSousRacine> OuvrirFichier(const Chaine& ANomFichier);
  // False only when the request's If-Modified-Since (trimmed) reads as an
  // HTTP date, not in the future, at or after the file's last write,
  // compared in whole seconds (the header carries no fraction, a file's
  // time does).
  virtual bool EstModifieDepuis(TMkConnexionHttp& AConnexion, TDateTime ADerniereEcriture);
  // The media type of an extension given without its dot.
  virtual Chaine TypeMimeDeLExtension(const Chaine& AExtension);
  // Here: not cacheable.
  virtual void ReponseCachable(TMkConnexionHttp& AConnexion, const Chaine& ANomFichier, TReponseHttp& AReponse);

  const Chaine& Racine() const { return FRacine; }

 private:
  // The media type, the date and the cache rule of a file's answer.
  void DecrireFichier(TMkConnexionHttp& AConnexion, const Chaine& ANomFichier, TDateTime ADerniereEcriture,
                      TReponseHttp& AReponse);
  // A file's validator with the root it lies under: bytes read under one
  // root are not sent for another.
  std::string ValidateurSousRacine(const Chaine& ANomFichier, const std::string& AEtat);

  Chaine FRacine;
};
