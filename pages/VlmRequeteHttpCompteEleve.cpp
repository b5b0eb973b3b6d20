#include "pages/VlmRequeteHttpCompteEleve.h"

#include <algorithm>
#include <array>
#include <limits>
#include <memory>

#include "base/BaseXiVlm.h"
#include "foundation/ChiffreurAES128.h"
#include "foundation/ClasseFinalisable.h"
#include "foundation/Cryptage.h"
#include "foundation/LoginCrypte.h"
#include "foundation/MotDePasseCrypte.h"
#include "pages/RessourcesComptesEtActualites.h"
#include "platform/Chaines.h"
#include "platform/Conversions.h"
#include "platform/Exceptions.h"
#include "platform/Format.h"
#include "queries/Requetes_AuthentifiantEleve.h"
#include "tables/people/TableTrv_Eleve.h"
#include "web/CryptageInternet.h"
#include "web/VlmXmlDonnee.h"
#include "web/XmlLecture.h"
#include "web/XmlUtilitaireProduit.h"
#include "web/XmlUtilitaireXiVlm.h"

MK_DEFINIR_CLASSE(TRequeteHttpCompteEleve, TRequeteHttpConsultation, nullptr)
MK_DEFINIR_CLASSE(TCleJetonGadget, TClasseFinalisable, nullptr)

namespace {

constexpr int32_t cTailleBlocJeton = 16;
constexpr int32_t cLongueurCleJeton = 16;

// The cipher and its key text while the key lives.
std::unique_ptr<TChiffreurAES128> gChiffreurJeton;
Chaine gCleJeton;

}  // namespace

TChiffreurAES128& TCleJetonGadget::Chiffreur() {
  if (!gChiffreurJeton) {
    gCleJeton = TCryptageInternet::GenererAleas(cLongueurCleJeton);
    gChiffreurJeton = std::make_unique<TChiffreurAES128>(gCleJeton, TChiffreurAES128::ModeECB);
    EnregistrerFinalisation<TCleJetonGadget>();
  }
  return *gChiffreurJeton;
}

void TCleJetonGadget::Finaliser() {
  gChiffreurJeton.reset();
  std::fill(gCleJeton.begin(), gCleJeton.end(), u'\0');
  gCleJeton.clear();
}

namespace VlmRequeteHttpCompteEleve {

Chaine ChiffrerIdentPourUrl(uint32_t AIdent) {
  const std::string clair = VersUtf8(Format(u"%.16d", {static_cast<int64_t>(AIdent)}));
  std::array<uint8_t, cTailleBlocJeton> bloc{};
  std::copy_n(clair.begin(), cTailleBlocJeton, bloc.begin());
  TCleJetonGadget::Chiffreur().ChiffrerPaddingMaison(bloc.data(), cTailleBlocJeton);
  return Cryptage::BinaireEnHexa(bloc.data(), cTailleBlocJeton);
}

uint32_t DechiffrerIdentDeUrl(ChaineVue AJeton) {
  if (AJeton.size() != 2 * cTailleBlocJeton) throw Exception(LoadResString(VlmHttpErreurDechiffrement));
  std::array<uint8_t, cTailleBlocJeton> bloc{};
  Cryptage::HexaEnBinaire(UpperCase(AJeton), bloc.data(), cTailleBlocJeton);
  TCleJetonGadget::Chiffreur().DechiffrerPaddingMaison(bloc.data(), cTailleBlocJeton);
  const Chaine clair = DepuisUtf8(std::string(bloc.begin(), bloc.end()));
  const int64_t ident = StrToInt64(clair);
  // Idents are unsigned 32-bit: anything else is not one of ours, and is
  // refused with the integer-conversion error of the text.
  if (ident < 0 || ident > std::numeric_limits<uint32_t>::max()) return static_cast<uint32_t>(StrToInt(clair));
  return static_cast<uint32_t>(ident);
}

}  // namespace VlmRequeteHttpCompteEleve

void TRequeteHttpCompteEleve::Traiter(TypeParametresHttpConsultation& AParametres) {
  const uint32_t eleve = XmlLecture::Article(*FXmlDonnee->FEleve, AParametres.NoeudParametres, u"Eleve").value_or(0);
  if (eleve == 0 || !FBaseXiVlm->XiEleve()->ArticleExiste(eleve)) return;
  TRequetesAuthentifiantEleve& authentifiants = *FBaseXiVlm->RequetesAuthentifiantEleve();
  const TXmlUtilitaireProduit& produit = XmlLecture::Lecteur();
  TypeLoginCrypte login;
  authentifiants.IdentifiantPropre(eleve, login);
  produit.CreerString(AParametres.Noeud, u"Identifiant", login.GetLogin());
  if (authentifiants.MasquerMotDePassePropre(eleve)) return;
  TypeMotDePasseCrypte motDePasse;
  authentifiants.MotDePassePropre(eleve, motDePasse);
  produit.CreerString(AParametres.Noeud, u"MotDePasse", motDePasse.GetMotDePasse());
}
