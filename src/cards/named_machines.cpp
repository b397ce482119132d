#include "cards/named_machines.hpp"

#include <algorithm>

namespace dw {

namespace {

using enum PokerHand;

constexpr ValueSet jacksOrBetter = valuesFrom(11, 13) | aces;
constexpr ValueSet tensOrBetter = valuesFrom(10, 13) | aces;
constexpr ValueSet kingsOrBetter = valuesFrom(13, 13) | aces;
constexpr ValueSet twosToFours = valuesFrom(2, 4);
constexpr ValueSet acesToFours = valuesFrom(1, 4);

// The label and the Game History's name are the game's words for the line: thirteen
// characters centred under the cards and at most eleven before a count, in capitals,
// abbreviated as the trainer's own machine abbreviates ("STRT. FLUSH", "4 OF A KIND").
struct LineWords {
    std::string_view label;
    std::string_view historyName;
};

constexpr MachineLine line(PokerHand kind, std::string_view name, std::string_view key, int perCoin,
                           LineWords words, ValueSet values = anyValue, ValueSet kickers = anyValue) {
    return {.kind = kind, .values = values, .kickers = kickers, .name = name, .key = key, .perCoin = perCoin,
            .label = words.label, .historyName = words.historyName};
}

// The lines every machine without wild cards shares, below its four of a kind.
constexpr LineWords fourOfAKindWords{" 4 OF A KIND ", "4 OF A KIND"};
// The lowest paying pair of each machine is its high pair, whatever value it starts at.
constexpr LineWords highPairWords{"  HIGH PAIR  ", "HIGH PAIR"};
constexpr LineWords nothingWords{"   NOTHING   ", "NOTHING"};

constexpr MachineLine fullHouse(int pay) {
    return line(FullHouse, "full house", "FullHouse", pay, {" FULL  HOUSE ", "FULL HOUSE"});
}
constexpr MachineLine flush(int pay) { return line(Flush, "flush", "Flush", pay, {"    FLUSH    ", "FLUSH"}); }
constexpr MachineLine straight(int pay) {
    return line(Straight, "straight", "Straight", pay, {"  STRAIGHT   ", "STRAIGHT"});
}
constexpr MachineLine threeOfAKind(int pay) {
    return line(ThreeOfAKind, "three of a kind", "ThreeOfAKind", pay, {" 3 OF A KIND ", "3 OF A KIND"});
}
constexpr MachineLine twoPair(int pay) { return line(TwoPair, "two pair", "TwoPair", pay, {"   2 PAIR    ", "TWO PAIR"}); }
constexpr MachineLine highPair(int pay) {
    return line(Pair, "high pair", "HighPair", pay, highPairWords, jacksOrBetter);
}
constexpr LineWords royalFlushWords{" ROYAL FLUSH ", "ROYAL FLUSH"};
constexpr LineWords straightFlushWords{" STRT. FLUSH ", "STRT FLUSH"};
constexpr MachineLine royalFlush = line(NaturalRoyalFlush, "royal flush", "RoyalFlush", 800, royalFlushWords);
constexpr MachineLine straightFlush = line(StraightFlush, "straight flush", "StraightFlush", 50, straightFlushWords);
constexpr MachineLine fourOfAKind(int pay) { return line(FourOfAKind, "four of a kind", "FourOfAKind", pay, fourOfAKindWords); }
constexpr MachineLine nothingButLowPairs =
    line(Nothing, "nothing (low pair included)", "Nothing", 0, nothingWords);

// The lines of the machines with wild cards. Their royal flush without a wild card is the
// jackpot, as on every machine, and keeps its label.
constexpr MachineLine naturalRoyalFlush =
    line(NaturalRoyalFlush, "natural royal flush", "NaturalRoyalFlush", 800, royalFlushWords);
constexpr LineWords fourDeucesWords{" FOUR DEUCES ", "4 DEUCES"};
constexpr MachineLine wildRoyalFlush(int pay) {
    return line(WildRoyalFlush, "wild royal flush", "WildRoyalFlush", pay, {" WILD  ROYAL ", "WILD ROYAL"});
}
constexpr MachineLine fiveOfAKind(int pay) {
    return line(FiveOfAKind, "five of a kind", "FiveOfAKind", pay, {"FIVE OF A KND", "5 OF A KIND"});
}

// The four of a kind lines of the bonus family.
constexpr MachineLine fourAces(int pay) {
    return line(FourOfAKind, "four aces", "FourAces", pay, {"  4 OF ACES  ", "4 OF ACES"}, aces);
}
constexpr MachineLine fourTwosToFours(int pay) {
    return line(FourOfAKind, "four 2-4", "Four2To4", pay, {"  4 OF 2-4   ", "4 OF 2-4"}, twosToFours);
}
constexpr MachineLine fourFivesToKings(int pay) {
    return line(FourOfAKind, "four 5-K", "Four5ToK", pay, {"  4 OF 5-K   ", "4 OF 5-K"}, valuesFrom(5, 13));
}
constexpr MachineLine fourAcesWithTwoToFour(int pay) {
    return line(FourOfAKind, "four aces with 2-4", "FourAcesWith2To4", pay, {" 4 ACES + 2-4", "4 ACES+2-4"}, aces,
                twosToFours);
}
constexpr MachineLine fourTwosToFoursWithAceToFour(int pay) {
    return line(FourOfAKind, "four 2-4 with A-4", "Four2To4WithAceTo4", pay, {" 4 2-4 + A-4 ", "4 2-4 + A-4"},
                twosToFours, acesToFours);
}

// Jacks or better: the trainer's own schedule and the short one; both are published with
// their returns by the gambling-math sites (Wizard of Odds; 888casino's blog on 9-6 games:
// 99.54 % and 97.3 %).
Machine jacksOrBetterMachine(std::string_view name, std::string_view shortName, int fullHousePay, int flushPay,
                             bool hasTrainerChart) {
    return makeMachine(name, shortName, MachineFamily::JacksOrBetter, WildCards::None,
                       {royalFlush, straightFlush, fourOfAKind(25), fullHouse(fullHousePay), flush(flushPay), straight(4), threeOfAKind(3), twoPair(2),
                        highPair(1), nothingButLowPairs},
                       hasTrainerChart);
}

std::vector<Machine> makeNamedMachines() {
    const auto nonWild = [](std::string_view name, std::string_view shortName, MachineFamily family,
                            std::initializer_list<MachineLine> lines) {
        return makeMachine(name, shortName, family, WildCards::None, lines);
    };
    std::vector<Machine> machines;
    machines.push_back(jacksOrBetterMachine("9/6 jacks or better", "job96", 9, 6, true));
    machines.push_back(jacksOrBetterMachine("8/5 jacks or better", "job85", 8, 5, false));
    // Tens or better pays a pair of tens: 4000, 250, 125, 30, 25, 20, 15, 10, 5 for five coins
    // (gamesandcasino.com, Tens or Better).
    machines.push_back(nonWild("6/5 tens or better", "tob65", MachineFamily::JacksOrBetter,
                               {royalFlush, straightFlush, fourOfAKind(25), fullHouse(6), flush(5), straight(4),
                                threeOfAKind(3), twoPair(2),
                                line(Pair, "tens or better", "TensOrBetter", 1, highPairWords, tensOrBetter),
                                nothingButLowPairs}));
    // Wizard of Odds, 8/5 Bonus Poker (99.17 %).
    machines.push_back(nonWild("8/5 bonus poker", "bp85", MachineFamily::Bonus,
                               {royalFlush, straightFlush, fourAces(80), fourTwosToFours(40), fourFivesToKings(25),
                                fullHouse(8), flush(5), straight(4), threeOfAKind(3), twoPair(2), highPair(1),
                                nothingButLowPairs}));
    // Casino News Daily, Bonus Poker Deluxe pay tables (9/6: 99.64 %).
    machines.push_back(nonWild("9/6 bonus poker deluxe", "bpd96", MachineFamily::Bonus,
                               {royalFlush, straightFlush, fourOfAKind(80), fullHouse(9), flush(6), straight(4), threeOfAKind(3), twoPair(1), highPair(1),
                                nothingButLowPairs}));
    // allbestgambling.com, Double Bonus Poker: 10/7 with a straight of 5, 100.17 %.
    machines.push_back(nonWild("10/7 double bonus", "db107", MachineFamily::Bonus,
                               {royalFlush, straightFlush, fourAces(160), fourTwosToFours(80), fourFivesToKings(50),
                                fullHouse(10), flush(7), straight(5), threeOfAKind(3), twoPair(1), highPair(1),
                                nothingButLowPairs}));
    // Gaming Today, "Double Trouble" (9, 6 and 4 for full house, flush and straight, two pairs
    // paying one) and the Sun-Times on 9-6 Double Double Bonus (98.98 %).
    machines.push_back(nonWild("9/6 double double bonus", "ddb96", MachineFamily::Bonus,
                               {royalFlush, straightFlush, fourAcesWithTwoToFour(400), fourAces(160),
                                fourTwosToFoursWithAceToFour(160), fourTwosToFours(80), fourFivesToKings(50),
                                fullHouse(9), flush(6), straight(4), threeOfAKind(3), twoPair(1), highPair(1),
                                nothingButLowPairs}));
    // 888casino's blog, "The kicker": four aces with a low kicker 4000 coins for five, four
    // 2s, 3s or 4s with one 2000, three of a kind 2-for-1 (9/7: 99.58 %).
    machines.push_back(nonWild("9/7 triple double bonus", "tdb97", MachineFamily::Bonus,
                               {royalFlush, straightFlush, fourAcesWithTwoToFour(800),
                                fourTwosToFoursWithAceToFour(400), fourAces(160), fourTwosToFours(80),
                                fourFivesToKings(50), fullHouse(9), flush(7), straight(4), threeOfAKind(2), twoPair(1),
                                highPair(1), nothingButLowPairs}));
    // 888casino's blog, "Aces and Faces" (8-5: 99.26 %).
    machines.push_back(nonWild("8/5 aces and faces", "af85", MachineFamily::Bonus,
                               {royalFlush, straightFlush, fourAces(80),
                                line(FourOfAKind, "four J-K", "FourJToK", 40, {"  4 OF J-K   ", "4 OF J-K"},
                                     valuesFrom(11, 13)),
                                line(FourOfAKind, "four 2-10", "Four2To10", 25, {"  4 OF 2-10  ", "4 OF 2-10"},
                                     valuesFrom(2, 10)),
                                fullHouse(8),
                                flush(5), straight(4), threeOfAKind(3), twoPair(2), highPair(1), nothingButLowPairs}));

    // Wizard of Odds, Deuces Wild pay tables: "full pay" (100.76 %) and "not so ugly ducks"
    // (99.73 %).
    const auto deucesWild = [](std::string_view name, std::string_view shortName, int fiveOfAKindPay,
                               int straightFlushPay, int fourOfAKindPay, int fullHousePay, int flushPay) {
        return makeMachine(name, shortName, MachineFamily::DeucesWild, WildCards::Deuces,
                           {naturalRoyalFlush, line(FourWilds, "four deuces", "FourDeuces", 200, fourDeucesWords),
                            wildRoyalFlush(25), fiveOfAKind(fiveOfAKindPay),
                            line(StraightFlush, "straight flush", "StraightFlush", straightFlushPay,
                                 straightFlushWords),
                            fourOfAKind(fourOfAKindPay), fullHouse(fullHousePay), flush(flushPay), straight(2),
                            threeOfAKind(1), line(Nothing, "nothing", "Nothing", 0, nothingWords)});
    };
    machines.push_back(deucesWild("full pay deuces wild", "fpdw", 15, 9, 5, 3, 2));
    machines.push_back(deucesWild("not so ugly deuces wild", "nsud", 16, 10, 4, 4, 3));

    // Gaming Today, "Wild about jokers": the full-pay kings-or-better table (100.6 %).
    machines.push_back(makeMachine("joker poker", "jp", MachineFamily::JokerPoker, WildCards::Joker,
                                   {naturalRoyalFlush, fiveOfAKind(200), wildRoyalFlush(100), straightFlush,
                                    fourOfAKind(20), fullHouse(7), flush(5), straight(3), threeOfAKind(2),
                                    twoPair(1),
                                    line(Pair, "kings or better", "KingsOrBetter", 1, highPairWords, kingsOrBetter),
                                    nothingButLowPairs}));
    return machines;
}

}  // namespace

const std::vector<Machine>& namedMachines() {
    // Never destroyed: a thread that outlives the program's statics (the coach builds its
    // tables on one) may still read a machine while the program exits.
    static const std::vector<Machine>* const machines = new std::vector<Machine>(makeNamedMachines());
    return *machines;
}

const Machine& jacksOrBetter96() { return namedMachines().front(); }

std::string machineNameKey(std::string_view name) {
    std::string key;
    for (const char c : name) {
        if (c == ' ' || c == '\t') continue;
        key += c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
    }
    return key;
}

const Machine* findMachine(std::string_view name) {
    const std::string key = machineNameKey(name);
    const auto& machines = namedMachines();
    const auto found = std::find_if(machines.begin(), machines.end(), [&](const Machine& machine) {
        return machineNameKey(machine.name) == key || machineNameKey(machine.shortName) == key;
    });
    return found == machines.end() ? nullptr : &*found;
}

}  // namespace dw
