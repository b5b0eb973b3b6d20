#include "http/fichiersinternet/GestionnaireFichiersPublies.h"

#include "datacore/BaseXi.h"
#include "datacore/ExceptionsXi.h"
#include "datacore/PublisherBaseXi.h"
#include "foundation/Fichier.h"
#include "foundation/PublisherStd.h"
#include "foundation/TypeListe.h"
#include "http/CheminsRequeteHttp.h"
#include "http/DecodageUrlHttp.h"
#include "platform/CheminsSysteme.h"
#include "platform/Conversions.h"
#include "shell/CustomJournal.h"
#include "tables/communication/TableCP_FichierExterne.h"

MK_DEFINIR_CLASSE(TInfosPublicationFichierExterne, TInfosPublicationFichierServeurHttp, nullptr)
MK_DEFINIR_CLASSE(TGestionnaireFichiersPubliesServeurHttp, TObjetInterfacable, nullptr)
MK_DEFINIR_CLASSE(TGestionnaireFichiersPubliesRurovEra, TGestionnaireFichiersPubliesServeurHttp, nullptr)

namespace {

// Set while a base is published; the records are read from it.
TXiFichierExterne* gTableFichierExterneCourante = nullptr;

constexpr ChaineVue kSegmentFichiersExternes = u"/FichiersExternes";

// The relative path of an external file stays inside its kind's folder.
bool EstCheminRelatifConfine(const Chaine& ACheminRelatif) {
  if (ACheminRelatif.empty() || EstSeparateur(ACheminRelatif[0])) return false;
  Chaine inutile;
  return CheminSousRacine(u"/", ACheminRelatif, inutile, false);
}

}  // namespace

// ---------------------------------------------------------------- TInfosPublicationFichierExterne

struct TInfosPublicationFichierExterne::TypeDescription {
  Chaine Chemin;
  Chaine CRC;
  bool Confine;
};

TInfosPublicationFichierExterne::TInfosPublicationFichierExterne(uint32_t ANumero)
    : TInfosPublicationFichierExterne(ANumero, Decrire(ANumero)) {}

TInfosPublicationFichierExterne::TInfosPublicationFichierExterne(uint32_t ANumero, const TypeDescription& ADescription)
    : TInfosPublicationFichierServeurHttp(ADescription.Chemin, ADescription.CRC, ChaineVue()),
      FNumeroFichierExterne(ANumero),
      FCheminConfine(ADescription.Confine) {
  FUrl = u"FichiersExternes/" + FUrl;
}

TInfosPublicationFichierExterne::TypeDescription TInfosPublicationFichierExterne::Decrire(uint32_t ANumero) {
  TXiFichierExterne* table = gTableFichierExterneCourante;
  if (table == nullptr) throw EExceptionArticleInexistant(nullptr, ANumero);
  TypeFichierExterne fichier;
  table->LireArticle(ANumero, fichier);
  return TypeDescription{table->GetChemin(ANumero, true), fichier.Checksum,
                         EstCheminRelatifConfine(fichier.CheminRelatif)};
}

void TInfosPublicationFichierExterne::SetTableCourante(TXiFichierExterne* ATable) {
  gTableFichierExterneCourante = ATable;
}

TXiFichierExterne* TInfosPublicationFichierExterne::TableCourante() { return gTableFichierExterneCourante; }

// ---------------------------------------------------------------- TGestionnaireFichiersPubliesServeurHttp

TGestionnaireFichiersPubliesServeurHttp::TGestionnaireFichiersPubliesServeurHttp() : TObjetInterfacable(false) {}

TGestionnaireFichiersPubliesServeurHttp::~TGestionnaireFichiersPubliesServeurHttp() = default;

void TGestionnaireFichiersPubliesServeurHttp::Journaliser(const Chaine& ALigne) {
  if (FJournal != nullptr) FJournal->EcrireSiActif(ALigne);
}

void TGestionnaireFichiersPubliesServeurHttp::AddChemin(const Chaine& AChemin) {
  FChemins.Add(AChemin);
  Journaliser(u"AddChemin> " + AChemin);
}

Chaine TGestionnaireFichiersPubliesServeurHttp::AjouterFichier(
    std::unique_ptr<TInfosPublicationFichierServeurHttp> AInfos) {
  Chaine cle = TransformerUrl(AInfos->FCheminFichier);
  auto& place = FFichiers[cle];
  // Two rows may give one key (paths differing in case only): failing here
  // would abort a change of the base or the whole publication.
  if (place) Journaliser(u"AjouterFichier> Clé déjà publiée, remplacée : " + cle);
  place = std::move(AInfos);
  return cle;
}

void TGestionnaireFichiersPubliesServeurHttp::EnleverFichier(const Chaine& ACle) { FFichiers.erase(ACle); }

bool TGestionnaireFichiersPubliesServeurHttp::GetInfosFichier(const Chaine& AUrl,
                                                              TInfosPublicationFichierServeurHttp*& AInfos) {
  const auto trouve = FFichiers.find(TransformerUrl(DecoderUrlHttp(AUrl, true)));
  AInfos = trouve != FFichiers.end() ? trouve->second.get() : nullptr;
  return AInfos != nullptr;
}

Chaine TGestionnaireFichiersPubliesServeurHttp::TransformerUrl(const Chaine& AUrl) { return UrlDeChemin(AUrl); }

Chaine TGestionnaireFichiersPubliesServeurHttp::ChercherFichier(const Chaine& AChemin) const {
  for (int32_t i = 0; i < FChemins.Count(); ++i) {
    if (FChemins.Strings(i).empty()) continue;
    Chaine candidat;
    if (!CheminSousRacine(FChemins.Strings(i), AChemin, candidat, false)) return Chaine();
    if (TFile::Exists(candidat)) return candidat;
  }
  return Chaine();
}

// ---------------------------------------------------------------- TGestionnaireFichiersPubliesRurovEra

TGestionnaireFichiersPubliesRurovEra::~TGestionnaireFichiersPubliesRurovEra() { StopperSynchronisation(); }

bool TGestionnaireFichiersPubliesRurovEra::ChercherInterface(const TGUID& AIID, void** AObj) {
  return ChercherInterfaces<TGestionnaireFichiersPubliesRurovEra, IGestionnaireFichiersPubliesServeurHttp>(this, AIID,
                                                                                                           AObj) ||
         TGestionnaireFichiersPubliesServeurHttp::ChercherInterface(AIID, AObj);
}

Chaine TGestionnaireFichiersPubliesRurovEra::TransformerUrl(const Chaine& AUrl) {
  Chaine sansSegment;
  size_t position = 0;
  for (;;) {
    const size_t trouve = AUrl.find(kSegmentFichiersExternes, position);
    if (trouve == Chaine::npos) break;
    sansSegment.append(AUrl, position, trouve - position);
    position = trouve + kSegmentFichiersExternes.size();
  }
  sansSegment.append(AUrl, position, Chaine::npos);
  Chaine cle = UrlDeChemin(sansSegment);
  if (!cle.empty() && cle[0] == u'/') cle.erase(0, 1);
  return cle;
}

void TGestionnaireFichiersPubliesRurovEra::AjouterFichierExterne(uint32_t ANumero) {
  const Chaine cle = AjouterFichier(std::make_unique<TInfosPublicationFichierExterne>(ANumero));
  Journaliser(u"AjouterFichierExterne> " + cle);
}

void TGestionnaireFichiersPubliesRurovEra::EnleverFichierExterne(uint32_t ANumero) {
  const Chaine cle =
      TransformerUrl(FTableFichierExterne != nullptr ? FTableFichierExterne->GetChemin(ANumero, true) : Chaine());
  const auto trouve = FFichiers.find(cle);
  // The key may hold the newer record of another file (see AjouterFichier):
  // that one stays published.
  if (trouve != FFichiers.end()) {
    const auto* externe = dynamic_cast<const TInfosPublicationFichierExterne*>(trouve->second.get());
    if (externe != nullptr && externe->FNumeroFichierExterne == ANumero) FFichiers.erase(trouve);
  }
  Journaliser(u"EnleverFichierExterne> " + cle);
}

TInfosPublicationFichierExterne* TGestionnaireFichiersPubliesRurovEra::GetInfosPublicationFichierExterne(
    uint32_t ANumero) {
  if (FTableFichierExterne == nullptr || !FTableFichierExterne->ArticleExiste(ANumero)) return nullptr;
  const auto trouve = FFichiers.find(TransformerUrl(FTableFichierExterne->GetChemin(ANumero, true)));
  if (trouve == FFichiers.end()) return nullptr;
  auto* externe = dynamic_cast<TInfosPublicationFichierExterne*>(trouve->second.get());
  return externe != nullptr && externe->FNumeroFichierExterne == ANumero ? externe : nullptr;
}

TInfosPublicationFichierExterne* TGestionnaireFichiersPubliesRurovEra::GetFichierDUrl(const Chaine& AUrl) {
  TInfosPublicationFichierServeurHttp* infos = nullptr;
  if (!GetInfosFichier(AUrl, infos)) return nullptr;
  return dynamic_cast<TInfosPublicationFichierExterne*>(infos);
}

bool TGestionnaireFichiersPubliesRurovEra::ExisteFichierDUrl(const Chaine& AUrl) {
  const bool existe = GetFichierDUrl(AUrl) != nullptr;
  Journaliser(existe ? u"ExisteFichierDUrl> 1" : u"ExisteFichierDUrl> 0");
  return existe;
}

Chaine TGestionnaireFichiersPubliesRurovEra::GetNomFichierDUrl(const Chaine& AUrl) {
  TInfosPublicationFichierServeurHttp* infos = nullptr;
  if (!GetInfosFichier(AUrl, infos)) return Chaine();
  const auto* externe = dynamic_cast<const TInfosPublicationFichierExterne*>(infos);
  if (externe != nullptr && !externe->FCheminConfine) {
    Journaliser(u"GetNomFichierDUrl> Chemin refusé, il sort de son répertoire : " + infos->FCheminFichier);
    return Chaine();
  }
  const Chaine nom = ChercherFichier(infos->FCheminFichier);
  if (nom.empty()) {
    Journaliser(u"GetNomFichierDUrl> Fichier introuvable : " + infos->FCheminFichier + u" / " + u"Chemins: " +
                FChemins.GetEnChaine());
    return Chaine();
  }
  Journaliser(u"GetNomFichierDUrl> " + nom);
  return nom;
}

void TGestionnaireFichiersPubliesRurovEra::DemarrerSynchronisation(TBaseXi* ABaseXi, TXiFichierExterne* ATable) {
  // A base read again is published afresh, and followed once.
  if (FNetBase != nullptr || FTableFichierExterne != nullptr) StopperSynchronisation();
  FNetBase = ABaseXi;
  FTableFichierExterne = ATable;
  Abonner();
  Journaliser(Chaine());
  Journaliser(u"TGestionnaireFichiersPubliesRurovEra.DemarrerSynchronisation");
  if (FTableFichierExterne != nullptr) {
    TypeListeCardinal genres;
    FTableFichierExterne->GetGenresAvecOption(OGFEX_APublier, genres);
    for (int32_t i = 0; i < genres.Count(); ++i) {
      const uint32_t genre = genres.Element(i);
      TypeListeCardinal numeros;
      FTableFichierExterne->GetFichiersDeGenre(genre, numeros);
      Journaliser(u"TGestionnaireFichiersPubliesRurovEra.DemarrerSynchronisation> Genre : " + UIntToStr(genre) +
                  u" / " + u"Nombre : " + IntToStr(numeros.Count()));
      for (int32_t j = 0; j < numeros.Count(); ++j) AjouterFichierExterne(numeros.Element(j));
    }
  }
  Journaliser(Chaine());
}

void TGestionnaireFichiersPubliesRurovEra::StopperSynchronisation() {
  for (auto it = FFichiers.begin(); it != FFichiers.end();) {
    if (dynamic_cast<TInfosPublicationFichierExterne*>(it->second.get()) != nullptr)
      it = FFichiers.erase(it);
    else
      ++it;
  }
  Desabonner();
  FNetBase = nullptr;
  FTableFichierExterne = nullptr;
}

void TGestionnaireFichiersPubliesRurovEra::Abonner() {
  if (FNetBase != nullptr && FNetBase->Publisher() != nullptr && FTableFichierExterne != nullptr)
    FNetBase->Publisher()->Abonner(
        FTableFichierExterne, cNotifGenerique, 0,
        TypeCallbackNotification(this, &TGestionnaireFichiersPubliesRurovEra::OnChangeFichiersExternes));
  TInfosPublicationFichierExterne::SetTableCourante(FTableFichierExterne);
}

void TGestionnaireFichiersPubliesRurovEra::Desabonner() {
  if (FNetBase != nullptr && FNetBase->Publisher() != nullptr && FTableFichierExterne != nullptr)
    FNetBase->Publisher()->Desabonner(
        FTableFichierExterne, cNotifGenerique, 0,
        TypeCallbackNotification(this, &TGestionnaireFichiersPubliesRurovEra::OnChangeFichiersExternes));
  if (TInfosPublicationFichierExterne::TableCourante() == FTableFichierExterne)
    TInfosPublicationFichierExterne::SetTableCourante(nullptr);
}

bool TGestionnaireFichiersPubliesRurovEra::EstAPublier(uint32_t ANumero) {
  TypeFichierExterne fichier;
  if (!FTableFichierExterne->TryLireArticle(ANumero, fichier)) return false;
  IConfigurationFichierExterne* configuration = FTableFichierExterne->GetConfiguration();
  const TInfosGenreFichierExterne* infos =
      configuration != nullptr ? configuration->GetInfosGenre(fichier.Genre) : nullptr;
  return infos != nullptr && infos->FOptions.Contient(OGFEX_APublier);
}

void TGestionnaireFichiersPubliesRurovEra::OnChangeFichiersExternes(TPublisher*, TOpenArray<Chaine> ASuffixe, void*) {
  int32_t article = 0;
  const TypeOperation operation = TPublisherStd::OpEtArticle(ASuffixe, article);
  if (article <= 0 || FTableFichierExterne == nullptr) return;
  const auto numero = static_cast<uint32_t>(article);
  switch (operation) {
    case cNotifApresCreation:
    case cNotifApresModification:
      // Only the kinds marked for publication reach the web, whenever their
      // files arrive.
      if (EstAPublier(numero)) AjouterFichierExterne(numero);
      break;
    case cNotifAvantModification:
    case cNotifAvantSuppression: EnleverFichierExterne(numero); break;
    default: break;
  }
}
