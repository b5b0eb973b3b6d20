#include <fstream>
#include <iterator>
#include <memory>
#include <vector>

#include "base/BaseXiVlm.h"
#include "datacore/tests/PersonnalisationEssai.h"
#include "foundation/BinaryFormatter.h"
#include "foundation/I_Resultat.h"
#include "platform/Encodage.h"
#include "platform/Exceptions.h"
#include "platform/Flux.h"
#include "storage/NetBaseClientServeurVLM.h"
#include "storage/NetFichierParametresVLM.h"
#include "tools/GenerateurBaseScolaire/GenerateurBaseScolaire.h"

namespace GenerateurBaseScolaire {

struct TBaseScolaireRelue::TEtat {
  IPtr<TPersonnalisationViraMelEssai> Personnalisation;
  std::unique_ptr<TBaseXiVlm> BaseXi;
  std::unique_ptr<TNetBaseClientServeurVLM> Base;
};

TBaseScolaireRelue::TBaseScolaireRelue(const Chaine& AFichier, int32_t ANumeroBase) : FEtat(new TEtat) {
  std::ifstream fichier(VersUtf8(AFichier), std::ios::binary);
  if (!fichier) {
    delete FEtat;
    throw Exception(u"Fichier de base illisible : " + AFichier);
  }
  const std::vector<uint8_t> octets{std::istreambuf_iterator<char>(fichier), std::istreambuf_iterator<char>()};
  FEtat->Personnalisation = IPtr<TPersonnalisationViraMelEssai>(new TPersonnalisationViraMelEssai());
  FEtat->BaseXi.reset(TBaseXi::Creer<TBaseXiVlm>(ANumeroBase));
  FEtat->Base = std::make_unique<TNetBaseClientServeurVLM>(
      ANumeroBase, nullptr, ClasseFichierParametres<TNetFichierParametresVLM>(), nullptr,
      FEtat->Personnalisation->CommeInterface(), 0, FEtat->BaseXi.get());
  // The stream of a base: its size, little-endian, then the file.
  std::vector<uint8_t> bloc(4);
  for (int i = 0; i < 4; ++i) bloc[i] = static_cast<uint8_t>(octets.size() >> (8 * i));
  bloc.insert(bloc.end(), octets.begin(), octets.end());
  TBytesStream flux(bloc);
  TBinaryFormatterWithSize formatter(TEncoding::UTF8(), true, &flux, false, nullptr);
  IPtr<IResultat> erreur;
  FEtat->Base->LireDepuisFluxAgglomere(&formatter, nullptr, erreur);
}

TBaseScolaireRelue::~TBaseScolaireRelue() {
  FEtat->Base->FermerBase(false, 0, nullptr, 0);
  FEtat->Base.reset();
  FEtat->BaseXi.reset();
  delete FEtat;
}

TBaseXiVlm* TBaseScolaireRelue::Base() const { return FEtat->BaseXi.get(); }

}  // namespace GenerateurBaseScolaire
