#include "datacore/tests/NetEssai.h"

#include <dirent.h>
#include <stdlib.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "foundation/Erreur.h"
#include "foundation/ExceptionNet.h"
#include "foundation/SerialisateurParametre.h"
#include "platform/Texte.h"

std::string Hex(const std::vector<uint8_t>& AOctets) {
  static const char kChiffres[] = "0123456789ABCDEF";
  std::string texte;
  for (uint8_t octet : AOctets) {
    texte += kChiffres[octet >> 4];
    texte += kChiffres[octet & 15];
  }
  return texte;
}

std::vector<uint8_t> DepuisHex(const std::string& AHex) {
  std::vector<uint8_t> octets;
  std::string chiffres;
  for (char c : AHex)
    if (c != ' ') chiffres += c;
  for (size_t i = 0; i + 1 < chiffres.size(); i += 2)
    octets.push_back(static_cast<uint8_t>(std::stoi(chiffres.substr(i, 2), nullptr, 16)));
  return octets;
}

// ----------------------------------------------------------------- TDonneeEssai

MK_DEFINIR_CLASSE(TDonneeEssai, TCustomNetDonnee, nullptr)

void TDonneeEssai::Etape(const char* ANom, IPtr<IResultat>& AErreur) {
  AErreur.reset();
  FJournal += ANom;
  FJournal += ' ';
  if (FEtapeQuiLeve == ANom) throw EInvalidOperation(u"leve");
  if (std::find(FEtapesEnErreur.begin(), FEtapesEnErreur.end(), ANom) != FEtapesEnErreur.end())
    AErreur = IPtr<IResultat>(new TErreur(DepuisUtf8(ANom)));
}

void TDonneeEssai::LireEntete(IFormatter*, IPtr<IResultat>& AErreur) { Etape("LireEntete", AErreur); }

void TDonneeEssai::LireDonnee(IFormatter* AFormatter, IPtr<IResultat>& AErreur) {
  Etape("LireDonnee", AErreur);
  if (AFormatter != nullptr) AFormatter->ReadLongInt(FValeur);
}

void TDonneeEssai::AvantLecture(IPtr<IResultat>& AErreur) { Etape("AvantLecture", AErreur); }

void TDonneeEssai::ApresLecture(IPtr<IResultat>& AErreur) { Etape("ApresLecture", AErreur); }

void TDonneeEssai::EcrireEntete(IFormatter*, IPtr<IResultat>& AErreur) { Etape("EcrireEntete", AErreur); }

void TDonneeEssai::EcrireDonnee(IFormatter* AFormatter, IPtr<IResultat>& AErreur) {
  Etape("EcrireDonnee", AErreur);
  if (AFormatter != nullptr) AFormatter->WriteLongInt(FValeur);
}

void TDonneeEssai::AvantEcriture(IPtr<IResultat>& AErreur) { Etape("AvantEcriture", AErreur); }

void TDonneeEssai::ApresEcriture(IPtr<IResultat>& AErreur) { Etape("ApresEcriture", AErreur); }

void TDonneeEssai::AppliquerModification(TCommandeModification* ACommande, IPtr<IResultat>& AErreur) {
  AErreur.reset();
  auto* commande = dynamic_cast<TCommandeEssai*>(ACommande);
  if (commande == nullptr) return;
  if (commande->FValeur < 0) {
    AErreur = IPtr<IResultat>(new TErreur(u"commande refusée"));
    return;
  }
  FValeur += commande->FValeur;
}

MK_DEFINIR_CLASSE(TCommandeEssai, TCommandeModification, nullptr)

// ---------------------------------------------------------------- TNetXiClasseT

MK_DEFINIR_CLASSE(TNetXiClasseT, TNetXi, nullptr)

void TNetXiClasseT::GetOptionsStockage(TypeOptionsStockage& AOptions) { AOptions = FOptionsEssai; }

void TNetXiClasseT::GetSerialisateur(const TypeOptionsStockage&, IPtr<ISerialisateurParametre>& ASerialisateur) {
  ASerialisateur = IPtr<ISerialisateurParametre>(new TSerialisateurParametreRaw(sizeof(TypeClasseStockeeT)));
}

void TNetXiClasseT::StockeVersArticle(void* AAdresseStocke, void* AArticle, IPtr<IResultat>& AErreur, uint8_t) {
  AErreur.reset();
  const auto& stocke = *static_cast<const TypeClasseStockeeT*>(AAdresseStocke);
  if (stocke.Rang == -1) {
    AErreur = IPtr<IResultat>(new TErreurAbandonLectureArticle());
    return;
  }
  if (stocke.Rang == -2) AErreur = IPtr<IResultat>(new TErreur(u"conversion -2"));
  if (AArticle == nullptr) return;
  auto& classe = *static_cast<TypeClasseT*>(AArticle);
  classe.Ident = stocke.Ident;
  size_t longueur = 0;
  while (longueur < 8 && stocke.Nom[longueur] != 0) ++longueur;
  classe.Nom.assign(stocke.Nom, longueur);
  classe.Rang = stocke.Rang;
}

void TNetXiClasseT::ArticleVersStocke(const void* AArticle, void* AAdresseStocke, IPtr<IResultat>& AErreur, uint32_t,
                                      uint8_t) {
  AErreur.reset();
  const auto& classe = *static_cast<const TypeClasseT*>(AArticle);
  if (classe.Rang == -3)
    throw EExceptionSerialisationArticle(IPtr<IResultat>(new TErreur(u"rang -3 non stockable")));
  auto& stocke = *static_cast<TypeClasseStockeeT*>(AAdresseStocke);
  stocke.Ident = classe.Ident;
  std::memset(stocke.Nom, 0, sizeof(stocke.Nom));
  std::copy_n(classe.Nom.begin(), std::min<size_t>(classe.Nom.size(), 8), stocke.Nom);
  stocke.Rang = classe.Rang;
}

void TNetXiClasseT::LireEntete(IFormatter* AFormatter, IPtr<IResultat>& AErreur) {
  AErreur.reset();
  uint32_t dernierIdent = 0;
  uint32_t nombre = 0;
  AFormatter->ReadLongWord(dernierIdent);
  AFormatter->ReadLongWord(nombre);
  if (GetXi() != nullptr) GetXi()->SetDernierIdent(dernierIdent);
  SetNbArticlesAnnonces(nombre);
}

void TNetXiClasseT::EcrireEntete(IFormatter* AFormatter, IPtr<IResultat>& AErreur) {
  AErreur.reset();
  AFormatter->WriteLongWord(GetXi() != nullptr ? GetXi()->DernierIdent() : 0);
  AFormatter->WriteLongWord(GetNbArticlesAnnonces());
}

void TNetXiClasseT::EnregistrerModification(uint8_t AGenre, uint32_t ANumero) {
  FJournal += "E" + std::to_string(AGenre) + ":" + std::to_string(ANumero) + " ";
}

void TNetXiClasseT::AvantModificationArticle(uint8_t AGenre, uint32_t ANumero, void*) {
  FJournal += "Av" + std::to_string(AGenre) + ":" + std::to_string(ANumero) + " ";
}

void TNetXiClasseT::ApresModificationArticle(uint8_t AGenre, uint32_t ANumero) {
  FJournal += "Ap" + std::to_string(AGenre) + ":" + std::to_string(ANumero) + " ";
}

void TNetXiClasseT::AbandonnerArticle(void*) { FJournal += "Abandon "; }

// ----------------------------------------------------------- TNetFormatterEssai

MK_DEFINIR_CLASSE(TNetFormatterEssai, TNetFormatter, nullptr)

int32_t TNetFormatterEssai::LireVersion(TypeVersion& AVersion, TypeProduitMorvaneKelsa& AProduit) {
  AVersion = Type_ProduitMorvaneKelsa::CreerVersion({1, 0, 0});
  AProduit = GetProduit();
  return 1;
}

void TNetFormatterEssai::LireEntete(IPtr<IResultat>& AErreur) {
  AErreur.reset();
  uint16_t signature = 0;
  ReadWord(signature);
  if (signature != kSignature) AErreur = IPtr<IResultat>(new TErreur(u"signature"));
}

bool TNetFormatterEssai::TagSuivant(uint8_t ATag) {
  TStream* flux = GetStream();
  const int64_t position = flux->GetPosition();
  uint8_t tag = 0;
  if (flux->Read(&tag, 1) == 1 && tag == ATag) return true;
  flux->SetPosition(position);
  return false;
}

TCustomNetDonnee* TNetFormatterEssai::DonneeDeNom(const Chaine& ANom) {
  const IPtr<INetFichier> fichier = Supports<INetFichier>(NetFichier());
  for (int32_t i = 0; fichier && i < fichier->NbDonnees(); ++i)
    if (fichier->GetDonnee(i)->GetNom() == ANom) return fichier->GetDonnee(i);
  return nullptr;
}

bool TNetFormatterEssai::EstDonneeSuivante() { return TagSuivant('D'); }

void TNetFormatterEssai::LireNetDonnee(TObject*& ANetDonnee, IPtr<IResultat>& AErreur) {
  AErreur.reset();
  Chaine nom;
  ReadString(nom);
  TCustomNetDonnee* donnee = DonneeDeNom(nom);
  ANetDonnee = donnee;
  if (donnee == nullptr) throw EReadError(u"donnée inconnue " + nom);
  try {
    donnee->Deserialiser(this);
  } catch (EExceptionDeserializationNetDonnee& e) {
    AErreur = e.GetResultat();
  }
}

bool TNetFormatterEssai::EstCommandeSuivante() { return TagSuivant('C'); }

void TNetFormatterEssai::LireCommande(TObject*& ACommande, IPtr<IResultat>& AErreur) {
  AErreur.reset();
  Chaine nom;
  ReadString(nom);
  int32_t valeur = 0;
  ReadLongInt(valeur);
  ACommande = new TCommandeEssai(DonneeDeNom(nom), valeur);
}

void TNetFormatterEssai::EcrireEntete(IPtr<IResultat>& AErreur) {
  AErreur.reset();
  WriteWord(kSignature);
}

void TNetFormatterEssai::EcrireNetDonnee(TObject* ANetDonnee, IPtr<IResultat>& AErreur) {
  AErreur.reset();
  auto* donnee = static_cast<TCustomNetDonnee*>(ANetDonnee);
  WriteByte('D');
  WriteString(donnee->GetNom());
  try {
    donnee->Serialiser(this);
  } catch (EExceptionSerializationNetDonnee& e) {
    AErreur = e.GetResultat();
  }
}

void TNetFormatterEssai::EcrireCommande(TObject* ACommande, IPtr<IResultat>& AErreur) {
  AErreur.reset();
  auto* commande = static_cast<TCommandeEssai*>(ACommande);
  GetStream()->Seek(0, TSeekOrigin::soEnd);
  WriteByte('C');
  WriteString(commande->GetNetDonnee() != nullptr ? commande->GetNetDonnee()->GetNom() : Chaine());
  WriteLongInt(commande->FValeur);
}

void TListeNetFormatterClassEssai::Declarer() {
  FClasseCourante = FAvecEcriture ? ClasseNetFormatter<TNetFormatterEssai>() : nullptr;
  FClasses = {ClasseNetFormatter<TNetFormatterEssai>()};
}

// ----------------------------------------------------------------- TDossierEssai

TDossierEssai::TDossierEssai() {
  std::string modele = (std::filesystem::temp_directory_path() / "netdonnees-XXXXXX").string();
  FDossier = mkdtemp(modele.data());
}

TDossierEssai::~TDossierEssai() {
  std::error_code code;
  std::filesystem::remove_all(FDossier, code);
}

Chaine TDossierEssai::Chemin(const char* ANom) const { return DepuisUtf8(FDossier + "/" + ANom); }

std::vector<uint8_t> LireFichier(const Chaine& AChemin) {
  std::ifstream fichier(VersUtf8(AChemin), std::ios::binary);
  return std::vector<uint8_t>(std::istreambuf_iterator<char>(fichier), std::istreambuf_iterator<char>());
}

void EcrireFichier(const Chaine& AChemin, const std::vector<uint8_t>& AOctets) {
  std::ofstream fichier(VersUtf8(AChemin), std::ios::binary | std::ios::trunc);
  fichier.write(reinterpret_cast<const char*>(AOctets.data()), static_cast<std::streamsize>(AOctets.size()));
}

std::vector<std::string> EntreesDossier(const std::string& ADossier) {
  std::vector<std::string> noms;
  for (const auto& entree : std::filesystem::directory_iterator(ADossier)) noms.push_back(entree.path().filename());
  std::sort(noms.begin(), noms.end());
  return noms;
}
