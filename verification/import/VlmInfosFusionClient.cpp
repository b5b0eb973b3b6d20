#include "verification/import/VlmInfosFusionClient.h"

#include "foundation/Formatter.h"
#include "foundation/OutilsSerialisation.h"

MK_DEFINIR_OBJET_SERIALISABLE(TVlmInfosFusionClient, TObjetSerialisable)

namespace VlmInfosFusionClient {

// The fewest bytes one entry can take in AFormatter's form: an empty key (its
// size alone) and four integers with whatever the form puts around each. A
// count is checked against it before any entry is read, so that a forged
// count can neither allocate nor loop beyond what the stream holds.
int32_t TailleMinimaleEntree(IFormatter* AFormatter) {
  int32_t entourage = 0;
  if (auto* formateur = dynamic_cast<TCustomFormatter*>(AFormatter))
    entourage = formateur->TaillePrefixeValeur() + formateur->TailleSuffixeValeur();
  return 4 + 4 * (4 + entourage);
}

}  // namespace VlmInfosFusionClient

TVlmInfosFusionClient::TVlmInfosFusionClient(bool ALiberationAuto) : TObjetSerialisable(ALiberationAuto) {}

TVlmInfosFusionClient* TVlmInfosFusionClient::CreateCopie(const TVlmInfosFusionClient& AAutre) {
  auto* copie = new TVlmInfosFusionClient(false);
  copie->FListe = AAutre.FListe;
  return copie;
}

void TVlmInfosFusionClient::SetInfos(const Chaine& ACle, const TypeInfosFusionClient& AInfos) {
  FListe[ACle] = AInfos;
}

void TVlmInfosFusionClient::GetInfos(const Chaine& ACle, TypeInfosFusionClient& AInfos) const {
  const auto trouve = FListe.find(ACle);
  AInfos = trouve != FListe.end() ? trouve->second : TypeInfosFusionClient{};
}

void TVlmInfosFusionClient::Vider() { FListe.clear(); }

TListeInfosFusion& TVlmInfosFusionClient::GetListe() { return FListe; }

const TListeInfosFusion& TVlmInfosFusionClient::GetListe() const { return FListe; }

void TVlmInfosFusionClient::Serialiser(IFormatter* AFormatter, const TFSComplet* AFormat) {
  TObjetSerialisable::Serialiser(AFormatter, AFormat);
  EcrireFaux(AFormatter);
  AFormatter->WriteInteger(static_cast<int32_t>(FListe.size()));
  for (const auto& [cle, infos] : FListe) {
    AFormatter->WriteString(cle);
    AFormatter->WriteInteger(infos.NombreDansBaseTessarin);
    AFormatter->WriteInteger(infos.NombreArticlesCrees);
    AFormatter->WriteInteger(infos.NombreArticlesModifies);
    AFormatter->WriteInteger(infos.NombreArticlesSupprimes);
  }
}

void TVlmInfosFusionClient::Deserialiser(IFormatter* AFormatter, const TFSComplet* AFormat) {
  FListe.clear();
  TObjetSerialisable::Deserialiser(AFormatter, AFormat);
  LireBooleen(AFormatter);
  int32_t nombre = 0;
  ExigerLecture(AFormatter->ReadInteger(nombre));
  VerifierNombreElementsLu(AFormatter, nombre, VlmInfosFusionClient::TailleMinimaleEntree(AFormatter));
  // The entries go in only once all of them are read: a form cut short
  // leaves the table empty rather than holding part of another import's
  // counts.
  TListeInfosFusion lues;
  for (int32_t i = 0; i < nombre; ++i) {
    Chaine cle;
    ExigerLecture(AFormatter->ReadString(cle));
    TypeInfosFusionClient infos;
    ExigerLecture(AFormatter->ReadInteger(infos.NombreDansBaseTessarin));
    ExigerLecture(AFormatter->ReadInteger(infos.NombreArticlesCrees));
    ExigerLecture(AFormatter->ReadInteger(infos.NombreArticlesModifies));
    ExigerLecture(AFormatter->ReadInteger(infos.NombreArticlesSupprimes));
    lues[cle] = infos;
  }
  FListe = std::move(lues);
}

void DeclarerVlmInfosFusionClient() { TVlmInfosFusionClient::GetMetaInfoClasse(); }
