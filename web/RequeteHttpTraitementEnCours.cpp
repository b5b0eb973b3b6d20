#include "web/RequeteHttpTraitementEnCours.h"

#include "web/BufferSaisieClientLeger.h"
#include "web/ThreadSaisieClientLeger.h"
#include "web/TraitementReponseSaisie.h"
#include "web/XmlUtilitaireProduit.h"

MK_DEFINIR_CLASSE(TRequeteHttpTraitementEnCours, TRequeteHttpConsultation, nullptr)

void TRequeteHttpTraitementEnCours::Traiter(TypeParametresHttpConsultation& AParametres) {
  const TXmlUtilitaireProduit utilitaire;
  uint32_t requeteId = 0;
  if (!utilitaire.GetGenre(requeteId, AParametres.NoeudParametres, u"Traitement")) return;
  THttpBufferSaisieClientLeger* buffer = Buffer();
  if (buffer == nullptr) return;
  uint32_t position = 0;
  bool enCours = false;
  IPtr<ITraitementReponseSaisie> reponse;
  if (buffer->UneRequeteSaisiesEstEnAttente(requeteId, position, enCours, reponse)) {
    utilitaire.CreerNoeud(AParametres.Noeud, u"Traitement", static_cast<int32_t>(requeteId), u"");
    return;
  }
  if (reponse) reponse->EcrireReponse(AParametres.Noeud);
}

THttpBufferSaisieClientLeger* TRequeteHttpTraitementEnCours::Buffer() const { return TSaisieClientLeger::Buffer(); }
