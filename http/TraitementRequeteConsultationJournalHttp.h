#pragma once
// The consultation page of the journals ("log.html"): an administrator lists
// the journals of a server with their state, switches the administrable
// ones on and off (the state is stored in the parameter file), lists the
// files of a journal, reads one (under the journal's content type, UTF-8,
// with If-Modified-Since) and deletes those of administrable journals.
// Parameters: "n" the journal, "a" the action ("activer", "desactiver",
// "effacer"), "d" the date stamp of a file (its name without folder nor
// extension), "jeton" the page's token.
//
// A GET only reads: one that names an action is answered 405 and changes
// nothing, so that a crawler or a link on another site cannot switch a
// journal off or delete its files. Changes come by POST from the page's own
// forms, each carrying the token drawn for the page that showed it: the
// list's token switches journals, a journal's page token deletes that
// journal's files. A token serves once and for kDureeJetonMinutes; at most
// kNombreJetonsMax are kept (the oldest go first). A POST without a valid
// token is answered 403 and changes nothing.
//
// Only files the journal lists are read or deleted: "d" must be the stamp of
// one of them, else 404 and nothing is deleted. A file is read only when no
// name on its way below the root is a symbolic link (else 404). Echoed values are
// HTML-escaped and percent-encoded in links. Allowed from 127.0.0.1 only;
// a server that widens the addresses must give the administrator check,
// without which a client outside the loopback is refused (403).
// Main thread only.
#include <cstddef>
#include <functional>
#include <vector>

#include "http/TraitementRequeteHttpFichier.h"
#include "platform/DateHeure.h"

class TAiguilleurHttp;
class TListeJournauxHttp;
class IAdministrationJournal;

class TTraitementRequeteConsultationJournalHttp : public TTraitementRequeteHttpFichier {
  MK_CLASSE(TTraitementRequeteConsultationJournalHttp);

 public:
  // Answers true when the administrator is authenticated; otherwise sets
  // the response (401 with its challenge, 403) and answers false.
  using TVerificationAdministrateur = std::function<bool(TMkConnexionHttp&, TReponseHttp&)>;

  // AListeJournauxHttp: the server's journals, not owned. ARacine: the
  // folder the journals' files lie under (the program's folder when empty).
  explicit TTraitementRequeteConsultationJournalHttp(TListeJournauxHttp* AListeJournauxHttp,
                                                     const Chaine& ARacine = Chaine());

  static constexpr size_t kNombreJetonsMax = 64;
  static constexpr int kDureeJetonMinutes = 15;

  // Registers the page at AUrl in the router for GET and for POST (the
  // router owns this handler through the GET entry).
  void Inscrire(TAiguilleurHttp& AAiguilleur, const Chaine& AUrl);

  // The allowed addresses, then, outside the loopback, the administrator.
  bool Verifier(TMkConnexionHttp& AConnexion, THttpGetFlag& AFlag, TReponseHttp& AReponse) override;
  void ComposerReponse(TMkConnexionHttp& AConnexion, THttpGetFlag& AFlag, TReponseHttp& AReponse) override;
  // The file of stamp "d" of the journal being served; empty when "d" is
  // not one of its files.
  Chaine GetNomFichier(TMkConnexionHttp& AConnexion) override;
  // The content type of the journal being served, whatever the extension.
  Chaine TypeMimeDeLExtension(const Chaine& AExtension) override;
  // A journal's file is opened only when no name on its way below the
  // root is a symbolic link: a link put in a journal's folder (to the
  // parameter file, say) or in place of one is never followed.
  std::unique_ptr<TFluxFichierSousRacine> OuvrirFichier(const Chaine& ANomFichier) override;

  void SetVerificationAdministrateur(TVerificationAdministrateur AVerification) {
    FVerificationAdministrateur = std::move(AVerification);
  }

 private:
  void ListerJournaux(const Chaine& AChemin, TReponseHttp& AReponse);
  void ListerFichiers(const Chaine& AChemin, const Chaine& ANom, IAdministrationJournal* AJournal,
                      TReponseHttp& AReponse);

  // A token drawn for a served page: APage is the journal whose files the
  // page lists, empty for the list of journals.
  struct TJetonPage {
    Chaine Jeton;
    Chaine Page;
    TDateTime Echeance;
  };
  Chaine TirerJetonPage(const Chaine& APage);
  // True when AJeton is a live token drawn for APage; the token presented
  // is forgotten whatever the answer.
  bool ConsommerJetonPage(const Chaine& AJeton, const Chaine& APage);

  TListeJournauxHttp* FListeJournauxHttp;
  Chaine FNomCourant;
  std::vector<TJetonPage> FJetons;
  TVerificationAdministrateur FVerificationAdministrateur;
};
