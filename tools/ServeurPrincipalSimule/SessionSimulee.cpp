#include "tools/ServeurPrincipalSimule/SessionSimulee.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <utility>

#include "base/BaseXiTrv.h"
#include "base/BaseXiVlm.h"
#include "datacore/CommandeArticle.h"
#include "datacore/CommandeReseauComposee.h"
#include "datacore/I_InstanciateurBase.h"
#include "datacore/ListeNetBases.h"
#include "datacore/NetBase.h"
#include "datacore/NetXi.h"
#include "datacore/OrdreReseau.h"
#include "datacore/SqueletteNetFichier.h"
#include "foundation/BinaryFormatter.h"
#include "foundation/CheminFichier.h"
#include "foundation/Hachage.h"
#include "link/OrdresEnregistrementBase.h"
#include "platform/Conversions.h"
#include "platform/Encodage.h"
#include "platform/Exceptions.h"
#include "platform/Flux.h"
#include "storage/bases/DeclarationsStockage.h"
#include "tables/communication/TableCP_FichierExterne.h"
#include "tables/structure/TableTrv_Matiere.h"
#include "tools/ServeurPrincipalSimule/FichiersSimules.h"
#include "tools/ServeurPrincipalSimule/FluxSimules.h"
#include "tools/ServeurPrincipalSimule/ServeurPrincipalSimule.h"

namespace {

TypeInfosEchange VersConnexion(int32_t AConnexion) {
  TypeInfosEchange destination;
  destination.IdentConnexion = AConnexion;
  destination.Genre = GE_Unique;
  return destination;
}

// The order to interlocutor 1 of every connection.
void Diffuser(TServeurPrincipalSimule& AServeur, TOrdreReseau& AOrdre) {
  const std::vector<uint8_t> octets = FormesOrdre::Ecrire(&AOrdre, TFSModeRequete::Classe());
  for (int32_t connexion : AServeur.Tcp().Connexions())
    AServeur.Tcp().EnvoyerOrdreReseau(VersConnexion(connexion), AOrdre.ClassName(), 0, 1, octets.data(),
                                      static_cast<uint32_t>(octets.size()));
}

// The size-prefixed blocks of an agglomerated stream (one per base file);
// false when a block runs past the end.
bool Blocs(const std::vector<uint8_t>& AOctets, std::vector<std::vector<uint8_t>>& ABlocs) {
  size_t position = 0;
  while (position < AOctets.size()) {
    if (AOctets.size() - position < 4) return false;
    const int32_t taille =
        static_cast<int32_t>(uint32_t{AOctets[position]} | uint32_t{AOctets[position + 1]} << 8 |
                             uint32_t{AOctets[position + 2]} << 16 | uint32_t{AOctets[position + 3]} << 24);
    position += 4;
    const size_t octets = taille > 0 ? static_cast<size_t>(taille) : 0;
    if (octets > AOctets.size() - position) return false;
    ABlocs.emplace_back(AOctets.begin() + static_cast<long>(position),
                        AOctets.begin() + static_cast<long>(position + octets));
    position += octets;
  }
  return true;
}

// The bytes of each table of a saved copy, by name.
bool Tables(const std::string& ACopie, std::map<std::string, std::vector<uint8_t>>& ATables, std::string& AErreur) {
  std::vector<uint8_t> octets;
  if (!LireFichierSimule(ACopie, octets, AErreur)) {
    AErreur = "copie illisible : " + ACopie;
    return false;
  }
  std::vector<std::vector<uint8_t>> blocs;
  if (!Blocs(octets, blocs) || blocs.empty()) {
    AErreur = "copie tronquée : " + ACopie;
    return false;
  }
  for (size_t rang = 0; rang < blocs.size(); ++rang) {
    const std::vector<uint8_t>& bloc = blocs[rang];
    std::unique_ptr<TSqueletteNetFichier> squelette;
    try {
      squelette = SqueletteBaseSimulee(bloc);
    } catch (const Exception& e) {
      AErreur = "copie illisible : " + ACopie + " (" + VersUtf8(e.Message()) + ")";
      return false;
    }
    if (!squelette) {
      AErreur = "copie qui n'est pas une base : " + ACopie;
      return false;
    }
    for (int32_t i = 0; i < squelette->GetNombreElements(); ++i) {
      const TElementSquelette& element = squelette->GetElement(i);
      // The tables only: the base's parameters hold its name, which each
      // side gives its copy.
      if (element.FGenre != GES_NetDonnee) continue;
      if (element.FDebut < 0 || element.FTaille < 0 ||
          static_cast<uint64_t>(element.FDebut) + static_cast<uint64_t>(element.FTaille) > bloc.size()) {
        AErreur = "copie tronquée : " + ACopie;
        return false;
      }
      std::string nom = VersUtf8(element.FNom);
      if (rang > 0) nom += "#" + std::to_string(rang);
      ATables[nom].assign(bloc.begin() + element.FDebut, bloc.begin() + element.FDebut + element.FTaille);
    }
  }
  return true;
}

}  // namespace

TSessionSimulee::TSessionSimulee(TServeurPrincipalSimule& AServeur, TGestionnaireTransfertFluxSimule& AFlux,
                                 TFichiersExternesSimules& AFichiers, std::string ABase)
    : FServeur(AServeur), FFlux(AFlux), FFichiers(AFichiers), FBase(std::move(ABase)) {}

bool TSessionSimulee::ExecuterCommande(const std::vector<std::string>& AArguments, std::string& AReponse) {
  const std::string& commande = AArguments[0];
  if (commande == "pousser") {
    AReponse = Pousser(AArguments);
  } else if (commande == "ouvrir") {
    std::string erreur;
    AReponse = AArguments.size() != 1 ? "ERREUR ouvrir" : ServirBaseOuverte(erreur) ? "OK" : "ERREUR " + erreur;
  } else if (commande == "finmodeexclusif") {
    AReponse = FinModeExclusif(AArguments);
  } else if (commande == "enregistrer") {
    AReponse = Enregistrer(AArguments);
  } else if (commande == "comparer") {
    if (AArguments.size() != 3) {
      AReponse = "ERREUR comparer <copie 1> <copie 2>";
      return true;
    }
    bool egales = false;
    std::string erreur;
    AReponse = Comparer(
                   AArguments[1], AArguments[2], [this](const std::string& ALigne) { FServeur.Ecrire(ALigne); }, egales,
                   erreur)
                   ? "OK"
                   : "ERREUR " + erreur;
  } else {
    return false;
  }
  return true;
}

bool TSessionSimulee::BaseOuverte(std::string& AErreur) {
  if (FBase.empty()) {
    AErreur = "aucune base servie (--base)";
    return false;
  }
  TListeNetBases* liste = ListeNetBases::ListeNetBases();
  if (liste->NetBaseChargee(0)) return true;
  DeclarerAvantBase();
  return FFichiers.Charger(FBase, std::string(), AErreur);
}

std::string TSessionSimulee::Pousser(const std::vector<std::string>& AArguments) {
  if (AArguments.size() >= 2 && AArguments[1] == "contenu") return PousserContenu(AArguments);
  const bool matiere = AArguments.size() >= 2 && AArguments[1] == "matiere";
  const bool fichier = AArguments.size() >= 2 && AArguments[1] == "fichier";
  int32_t ident = 0;
  if (AArguments.size() < 4 || (!matiere && !fichier) || !TryStrToInt(DepuisUtf8(AArguments[2]), ident) || ident <= 0)
    return "ERREUR pousser matiere <ident> <libellé> | pousser fichier <ident> <chemin relatif> | "
           "pousser contenu <genre> <fichier> <chemin relatif>";
  std::string texte = AArguments[3];
  for (size_t i = 4; i < AArguments.size(); ++i) texte += " " + AArguments[i];
  std::string erreur;
  if (!BaseOuverte(erreur)) return "ERREUR " + erreur;
  if (FServeur.Tcp().Connexions().empty()) return "ERREUR aucune connexion TCP";
  TNetBase* base = ListeNetBases::ListeNetBases()->GetNetBase(0, IPtr<IInstanciateurBase>());
  auto* baseXi = dynamic_cast<TBaseXiTrv*>(base->GetBaseXi());
  if (matiere) {
    TXiMatiere* matieres = baseXi != nullptr ? baseXi->XiMatiere() : nullptr;
    TNetXi* netXi = NetXiDe(base, matieres);
    if (netXi == nullptr) return "ERREUR la base servie n'a pas de matières";
    const uint32_t numero = matieres->GetNumeroDIdent(static_cast<uint32_t>(ident));
    if (numero == 0) return "ERREUR aucune matière d'ident " + AArguments[2];
    TypeMatiere article;
    matieres->LireArticle(numero, article);
    article.Libelle = DepuisUtf8(texte);
    return PousserModification(netXi, &article, ident);
  }
  // A renaming: the row's relative path changes, the server's own copy of
  // the file moves with it, then the change goes to the clients.
  TXiFichierExterne* fichiers = baseXi != nullptr ? baseXi->XiFichierExterne() : nullptr;
  TNetXi* netXi = NetXiDe(base, fichiers);
  if (netXi == nullptr) return "ERREUR la base servie n'a pas de fichiers externes";
  const uint32_t numero = fichiers->GetNumeroDIdent(static_cast<uint32_t>(ident));
  if (numero == 0) return "ERREUR aucun fichier externe d'ident " + AArguments[2];
  TypeFichierExterne article;
  fichiers->LireArticle(numero, article);
  const Chaine ancien = article.CheminRelatif;
  article.CheminRelatif = DepuisUtf8(texte);
  if (!TPath::EstNomConfine(article.CheminRelatif)) return "ERREUR chemin hors du dossier du genre : " + texte;
  if (!FFichiers.DeplacerFichier(article.Genre, ancien, article.CheminRelatif, erreur)) return "ERREUR " + erreur;
  return PousserModification(netXi, &article, ident);
}

std::string TSessionSimulee::PousserContenu(const std::vector<std::string>& AArguments) {
  int32_t genre = 0;
  if (AArguments.size() < 5 || !TryStrToInt(DepuisUtf8(AArguments[2]), genre) || genre <= 0)
    return "ERREUR pousser contenu <genre> <fichier> <chemin relatif>";
  std::string texte = AArguments[4];
  for (size_t i = 5; i < AArguments.size(); ++i) texte += " " + AArguments[i];
  std::ifstream source(AArguments[3], std::ios::binary);
  if (!source) return "ERREUR fichier illisible : " + AArguments[3];
  const std::vector<uint8_t> octets((std::istreambuf_iterator<char>(source)), std::istreambuf_iterator<char>());
  std::string erreur;
  if (!BaseOuverte(erreur)) return "ERREUR " + erreur;
  if (FServeur.Tcp().Connexions().empty()) return "ERREUR aucune connexion TCP";
  TNetBase* base = ListeNetBases::ListeNetBases()->GetNetBase(0, IPtr<IInstanciateurBase>());
  auto* baseXi = dynamic_cast<TBaseXiTrv*>(base->GetBaseXi());
  TXiFichierExterne* fichiers = baseXi != nullptr ? baseXi->XiFichierExterne() : nullptr;
  TNetXi* netXi = NetXiDe(base, fichiers);
  if (netXi == nullptr) return "ERREUR la base servie n'a pas de fichiers externes";
  // Stored paths keep "\": both forms name the same row.
  const auto normal = [](Chaine AChemin) {
    std::replace(AChemin.begin(), AChemin.end(), u'\\', u'/');
    return AChemin;
  };
  const Chaine chemin = normal(DepuisUtf8(texte));
  TypeListeCardinal numeros;
  fichiers->GetFichiersDeGenre(static_cast<uint32_t>(genre), numeros);
  for (int32_t i = 0; i < numeros.Count(); ++i) {
    TypeFichierExterne article;
    fichiers->LireArticle(numeros.Element(i), article);
    if (normal(article.CheminRelatif) != chemin) continue;
    if (!FFichiers.RemplacerContenu(article.Genre, article.CheminRelatif, octets, erreur)) return "ERREUR " + erreur;
    article.Taille = static_cast<int64_t>(octets.size());
    article.Checksum = Hachage::MD5EnHexa(Hachage::MD5Octets(octets));
    return PousserModification(netXi, &article, static_cast<int32_t>(article.Ident));
  }
  return "ERREUR aucun fichier externe de genre " + AArguments[2] + " en " + texte;
}

TNetXi* TSessionSimulee::NetXiDe(TNetBase* ABase, TXi* ATable) {
  for (int32_t i = 0; ATable != nullptr && i < ABase->NbNetXi(); ++i)
    if (ABase->GetNetXi(i)->GetXi() == ATable) return ABase->GetNetXi(i);
  return nullptr;
}

std::string TSessionSimulee::PousserModification(TNetXi* ANetXi, const void* AArticle, int32_t AIdent) {
  // The server applies the change as every client will, from the same
  // command: both copies end alike.
  auto* commande = new TCommandeModificationArticle(ANetXi, GMA_Modification,
                                                    TArticleNetXiSerialise::CreerDepuisArticle(ANetXi, AArticle));
  TNotificationsReseau notifications(false);
  notifications.Ajouter(commande);
  IPtr<IResultat> resultat;
  try {
    commande->TraiterLocalement(resultat);
  } catch (const Exception& e) {
    return "ERREUR " + VersUtf8(e.Message());
  }
  if (resultat && resultat->EstErreur()) return "ERREUR " + VersUtf8(resultat->GetMessage());
  Diffuser(FServeur, notifications);
  FServeur.Ecrire("POUSSE MA:" + VersUtf8(ANetXi->GetNom()) + ":1:" + std::to_string(AIdent));
  return "OK";
}

bool TSessionSimulee::ServirBaseOuverte(std::string& AErreur) {
  if (!BaseOuverte(AErreur)) return false;
  TNetBase* base = ListeNetBases::ListeNetBases()->GetNetBase(0, IPtr<IInstanciateurBase>());
  TMemoryStream flux;
  TBinaryFormatterWithSize formatter(TEncoding::UTF8(), true, &flux, false, nullptr);
  try {
    IPtr<IResultat> erreurEcriture;
    base->Ecrire(&formatter, nullptr, erreurEcriture, nullptr);
    if (erreurEcriture && erreurEcriture->EstErreur()) {
      AErreur = VersUtf8(erreurEcriture->GetMessage());
      return false;
    }
  } catch (const Exception& e) {
    AErreur = VersUtf8(e.Message());
    return false;
  }
  std::vector<std::vector<uint8_t>> blocs;
  if (!Blocs(flux.Octets(), blocs) || blocs.size() != 1) {
    AErreur = "la base servie n'est pas d'un seul fichier";
    return false;
  }
  FFlux.RemplacerBase(std::move(blocs[0]));
  for (const auto& suivre : FServeur.SurBaseOuverte) suivre(dynamic_cast<TBaseXiVlm*>(base->GetBaseXi()));
  return true;
}

std::string TSessionSimulee::FinModeExclusif(const std::vector<std::string>& AArguments) {
  if (AArguments.size() != 1 && AArguments.size() != 4) return "ERREUR finmodeexclusif [<genre> <action> <demandeur>]";
  // The base as the changes left it becomes the one served, so that the
  // reload that follows brings them.
  std::string erreur;
  if (!ServirBaseOuverte(erreur)) return "ERREUR " + erreur;
  const std::string genre = AArguments.size() == 4 ? AArguments[1] : "2";
  const std::string action = AArguments.size() == 4 ? AArguments[2] : "0";
  const std::string demandeur = AArguments.size() == 4 ? AArguments[3] : "0";
  return FServeur.Executer("modeexclusif " + genre + " 0 1 " + action + " " + demandeur);
}

std::string TSessionSimulee::Enregistrer(const std::vector<std::string>& AArguments) {
  if (AArguments.size() < 2 || AArguments.size() > 3 || (AArguments.size() == 3 && AArguments[2] != "relecture"))
    return "ERREUR enregistrer <dossier> [relecture]";
  std::string erreur;
  if (!BaseOuverte(erreur)) return "ERREUR " + erreur;
  if (FServeur.Tcp().Connexions().empty()) return "ERREUR aucune connexion TCP";
  TOrdreDemanderEnregistrementBaseClientEtServeur ordre(nullptr, DepuisUtf8(AArguments[1]), AArguments.size() == 3);
  ordre.SetReponseAttendue(true);
  Diffuser(FServeur, ordre);
  return "OK";
}

bool TSessionSimulee::Comparer(const std::string& ACopie1, const std::string& ACopie2,
                               const std::function<void(const std::string&)>& ASortie, bool& AEgales,
                               std::string& AErreur) {
  std::map<std::string, std::vector<uint8_t>> tables[2];
  if (!Tables(ACopie1, tables[0], AErreur) || !Tables(ACopie2, tables[1], AErreur)) return false;
  size_t differences = 0;
  for (const auto& [nom, octets] : tables[0]) {
    const auto autre = tables[1].find(nom);
    if (autre == tables[1].end()) {
      ASortie("ABSENTE " + nom + " 2");
      ++differences;
    } else if (autre->second != octets) {
      ASortie("DIFFERENCE " + nom + " " + std::to_string(octets.size()) + " " + std::to_string(autre->second.size()));
      ++differences;
    }
  }
  for (const auto& [nom, octets] : tables[1])
    if (tables[0].count(nom) == 0) {
      ASortie("ABSENTE " + nom + " 1");
      ++differences;
    }
  std::map<std::string, bool> noms;
  for (const auto& table : tables)
    for (const auto& [nom, octets] : table) noms[nom] = true;
  AEgales = differences == 0;
  ASortie(std::string("COMPARAISON ") + (AEgales ? "egales" : "differentes") +
          " tables=" + std::to_string(noms.size()) + " differences=" + std::to_string(differences));
  return true;
}
