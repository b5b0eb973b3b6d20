#pragma once
// TTraitementRequeteHttp: the base of every request handler. The server
// hands the handler the connection, its answer flag and the response it
// prepared; the handler first verifies the request (the base verification
// refuses with 403 a client outside the handler's allowed address ranges),
// then composes its answer in the response. Handlers registered with a
// router belong to it. Main thread only.
#include <cstdint>
#include <memory>

#include "http/PlagesAdressesIp.h"
#include "platform/Classe.h"

class TMkConnexionHttp;
class TReponseHttp;

// How the server answers once the handler returns: it sends the prepared
// response itself as long as the handler leaves hgWillSendMySelf; otherwise
// it answers by the flag (hg404, hg403, hg401; the others, which would send
// a document the server does not serve, as 404).
enum THttpGetFlag : uint8_t {
  hgSendDoc,
  hgSendStream,
  hgWillSendMySelf,
  hg404,
  hg403,
  hg401,
  hgAcceptData,
  hgSendDirList,
};

// Which of the server's body caps a POST route takes: a route that does not
// say takes the server's largest (TailleMaxCorps); a route of small forms
// takes TailleMaxCorpsFormulaire, a route that receives files
// TailleMaxCorpsFichier (neither above TailleMaxCorps).
enum class TypeCorpsRequeteHttp : uint8_t { CRH_Libre, CRH_Formulaire, CRH_Fichier };

class TTraitementRequeteHttp : public TObject {
  MK_CLASSE(TTraitementRequeteHttp);

 public:
  // Every address allowed.
  TTraitementRequeteHttp() = default;
  ~TTraitementRequeteHttp() override;
  TTraitementRequeteHttp(const TTraitementRequeteHttp&) = delete;
  TTraitementRequeteHttp& operator=(const TTraitementRequeteHttp&) = delete;

  // Creates an empty list when there is none (an empty list refuses every
  // address); a non-empty text then replaces the list.
  void DefinirIpsAutorisees(ChaineVue ATexte);
  const TPlagesAdressesIp* IpsAutorisees() const { return FIpsAutorisees.get(); }

  // True without ranges, or when the client's address (the connection's
  // AdresseClient) lies in them; otherwise the response becomes 403 and the
  // answer is false.
  virtual bool Verifier(TMkConnexionHttp& AConnexion, THttpGetFlag& AFlag, TReponseHttp& AReponse);
  virtual void ComposerReponse(TMkConnexionHttp& AConnexion, THttpGetFlag& AFlag, TReponseHttp& AReponse) = 0;
  // AChaine1 + "<BR>" + AChaine2.
  virtual Chaine AssemblerMessage(const Chaine& AChaine1, const Chaine& AChaine2);
  // Verifier, then ComposerReponse when it answered true.
  virtual void VerifierEtComposerReponse(TMkConnexionHttp& AConnexion, THttpGetFlag& AFlag, TReponseHttp& AReponse);

  // The body cap of the route, checked against Content-Length before a
  // byte of the body is read.
  TypeCorpsRequeteHttp GenreCorps = TypeCorpsRequeteHttp::CRH_Libre;

 private:
  std::unique_ptr<TPlagesAdressesIp> FIpsAutorisees;
};
