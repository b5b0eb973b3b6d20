#include "web/VlmRequeteHttpSaisie.h"

#include "web/BufferSaisieClientLeger.h"
#include "web/HttpRessource.h"
#include "web/PartSaisiesSession.h"
#include "web/ThreadSaisieClientLeger.h"
#include "web/TraitementReponseSaisie.h"
#include "web/VlmXmlDonnee.h"
#include "web/XmlUtilitaireProduit.h"

MK_DEFINIR_CLASSE(TRequeteHttpSaisie, TConteneurHttp, nullptr)

namespace {

// Removes every child element ANom of APere.
void SupprimerEnfants(const IXMLNode& APere, ChaineVue ANom) {
  for (const IXMLNode& enfant : APere.Enfants())
    if (enfant.EstElement() && enfant.NomNoeud() == ANom) APere.RetirerEnfant(enfant);
}

}  // namespace

TRequeteHttpSaisie::TRequeteHttpSaisie(TBaseXiVlm* ABaseXiVlm, TXmlDonnee* AXmlDonnee, uint8_t AGenre,
                                       const IPtr<ITraitementReponseSaisie>& ATraitementReponse)
    : TConteneurHttp(ABaseXiVlm, AXmlDonnee), FGenre(AGenre), FTraitementReponse(ATraitementReponse) {}

TRequeteHttpSaisie::~TRequeteHttpSaisie() = default;

bool TRequeteHttpSaisie::Empiler(const IXMLDocument& ADocument, TypeGenreEspace AGenreEspace, uint32_t& ARequeteId,
                                 const Chaine& AIDSaisie, uint32_t ANumeroUtilisateur, const IXMLNode& AReponse) {
  const IXMLNode racine = ADocument ? ADocument.ElementDocument() : IXMLNode();
  if (!Verifier(racine, AGenreEspace, ANumeroUtilisateur) || !Signer(racine, AGenreEspace, ANumeroUtilisateur)) {
    Refuser();
    return false;
  }
  THttpBufferSaisieClientLeger* buffer = Buffer();
  if (buffer == nullptr) return !RepondreRefusSaisie(RER_BufferArrete, AIDSaisie, FGenre, AReponse);
  const Chaine parametres = ADocument.Xml();
  // The session's share is charged before the ring is written: a session
  // that holds its share is told the server is busy, as a saturated ring
  // tells everybody.
  IPtr<ITraitementReponseSaisie> reponse = FTraitementReponse;
  if (TPartSaisiesSession* part = TPartSaisiesSession::Courante(); part && !reponse) {
    reponse = part->Reserver(static_cast<int64_t>(parametres.size() * sizeof(Char)));
    if (!reponse) return !RepondreRefusSaisie(RER_BufferSature, AIDSaisie, FGenre, AReponse);
  }
  const TypeReponseEcritureRequete code =
      buffer->EcrireRequeteSaisie(FGenre, parametres, AIDSaisie, ARequeteId, reponse);
  return !RepondreRefusSaisie(code, AIDSaisie, FGenre, AReponse);
}

bool TRequeteHttpSaisie::Signer(const IXMLNode& ARacine, TypeGenreEspace AGenreEspace, uint32_t ANumeroUtilisateur) {
  if (!ARacine) return false;
  const TXmlUtilitaireProduit utilitaire;
  utilitaire.CreerNoeud(ARacine, u"Saisie", FGenre, ChaineVue());
  SupprimerEnfants(ARacine, u"Espace");
  utilitaire.CreerNoeud(ARacine, u"Espace", static_cast<int32_t>(AGenreEspace), ChaineVue());
  IXMLNode signature;
  if (!utilitaire.GetNoeud(signature, ARacine, u"_Signature_") || !signature)
    signature = utilitaire.AjouterNoeud(ARacine, u"_Signature_");
  SupprimerEnfants(signature, u"Utilisateur");
  if (ANumeroUtilisateur == 0) return true;
  const TypeHttpRessource genre = THttpRessource::GetGenreUtilisateurDEspace(AGenreEspace);
  if (genre == HttpRessource_Aucune || FXmlDonnee == nullptr) return false;
  return static_cast<bool>(
      FXmlDonnee->CreerNoeudParGenre(signature, u"Utilisateur", ANumeroUtilisateur, genre, ChaineVue(), false, true));
}

bool TRequeteHttpSaisie::Verifier(const IXMLNode&, TypeGenreEspace, uint32_t) { return true; }

void TRequeteHttpSaisie::Refuser() {}

THttpBufferSaisieClientLeger* TRequeteHttpSaisie::Buffer() const { return TSaisieClientLeger::Buffer(); }
