#include <fstream>
#include <iterator>
#include <memory>
#include <vector>

#include "base/BaseXiVlm.h"
#include "datacore/ListeNetBases.h"
#include "datacore/tests/PersonnalisationEssai.h"
#include "foundation/BinaryFormatter.h"
#include "foundation/I_Resultat.h"
#include "platform/Encodage.h"
#include "platform/Exceptions.h"
#include "platform/Flux.h"
#include "storage/bases/NetBaseClientServeurVLM.h"
#include "storage/settings/NetFichierParametresVLM.h"
#include "tools/GenerateurBaseScolaire/GenerateurBaseScolaire.h"

namespace GenerateurBaseScolaire {

struct TBaseScolaireRelue::TEtat {
  // The base is closed before it goes, then its base object.
  ~TEtat() {
    if (Base) Base->FermerBase(false, 0, nullptr, 0);
    Base.reset();
    BaseXi.reset();
  }
  IPtr<TPersonnalisationViraMelEssai> Personnalisation;
  std::unique_ptr<TBaseXiVlm> BaseXi;
  std::unique_ptr<TNetBaseClientServeurVLM> Base;
};

TBaseScolaireRelue::TBaseScolaireRelue(const Chaine& AFichier, int32_t ANumeroBase) {
  std::ifstream fichier(VersUtf8(AFichier), std::ios::binary);
  if (!fichier) throw Exception(u"Fichier de base illisible : " + AFichier);
  const std::vector<uint8_t> octets{std::istreambuf_iterator<char>(fichier), std::istreambuf_iterator<char>()};
  auto etat = std::make_unique<TEtat>();
  etat->Personnalisation = IPtr<TPersonnalisationViraMelEssai>(new TPersonnalisationViraMelEssai());
  etat->BaseXi.reset(TBaseXi::Creer<TBaseXiVlm>(ANumeroBase));
  etat->Base = std::make_unique<TNetBaseClientServeurVLM>(
      ANumeroBase, nullptr, ClasseFichierParametres<TNetFichierParametresVLM>(), nullptr,
      etat->Personnalisation->CommeInterface(), 0, etat->BaseXi.get());
  // The stream of a base: its size, little-endian, then the file.
  std::vector<uint8_t> bloc(4);
  for (int i = 0; i < 4; ++i) bloc[i] = static_cast<uint8_t>(octets.size() >> (8 * i));
  bloc.insert(bloc.end(), octets.begin(), octets.end());
  TBytesStream flux(bloc);
  TBinaryFormatterWithSize formatter(TEncoding::UTF8(), true, &flux, false, nullptr);
  IPtr<IResultat> erreur;
  etat->Base->LireDepuisFluxAgglomere(&formatter, nullptr, erreur);
  // A section the reader skipped or could not decode leaves the read going
  // on: the base would be computed over without the rows it lost.
  if (erreur && erreur->EstErreur()) {
    Chaine detail;
    I_Resultat::MessageComplet(erreur, false, u"\n", detail);
    throw Exception(u"Fichier de base lu avec des erreurs : " + AFichier + u"\n" + detail);
  }
  FEtat = etat.release();
}

TBaseScolaireRelue::~TBaseScolaireRelue() { delete FEtat; }

TBaseXiVlm* TBaseScolaireRelue::Base() const { return FEtat->BaseXi.get(); }

TNetBase* TBaseScolaireRelue::NetBase() const { return FEtat->Base.get(); }

TBaseScolaireRelue::TPretListeBases::TPretListeBases(const TBaseScolaireRelue& ABase)
    : FNumero(static_cast<int32_t>(ABase.NetBase()->GetNumeroBase())) {
  TListeNetBases* liste = ListeNetBases::ListeNetBases();
  if (liste->GetBaseXi(FNumero) == ABase.Base() && liste->RangNetBase(ABase.NetBase()) == FNumero) return;
  const TypeCoupleBaseXiNetBase ancien = liste->RetirerNetBase(FNumero);
  TypeCoupleBaseXiNetBase couple;
  couple.NetBase = ABase.NetBase();
  couple.BaseXi = ABase.Base();
  try {
    liste->AjouterNetBase(FNumero, couple);
  } catch (...) {
    if (ancien.NetBase != nullptr) liste->AjouterNetBase(FNumero, ancien);
    throw;
  }
  FAncienneNetBase = ancien.NetBase;
  FAncienneBaseXi = ancien.BaseXi;
  FPrete = true;
}

TBaseScolaireRelue::TPretListeBases::~TPretListeBases() {
  if (!FPrete) return;
  TListeNetBases* liste = ListeNetBases::ListeNetBases();
  // Taken back, never freed: the base read back owns it.
  liste->RetirerNetBase(FNumero);
  if (FAncienneNetBase != nullptr) {
    TypeCoupleBaseXiNetBase ancien;
    ancien.NetBase = FAncienneNetBase;
    ancien.BaseXi = FAncienneBaseXi;
    liste->AjouterNetBase(FNumero, ancien);
  }
}

}  // namespace GenerateurBaseScolaire
