<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ru">
<context>
    <name>Caption</name>
    <message>
        <source>№</source>
        <translation>No.</translation>
    </message>
    <message>
        <source>Название</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Тип</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Частота</source>
        <translation>Frequency</translation>
    </message>
    <message>
        <source>Пол.</source>
        <translation>Pol.</translation>
    </message>
    <message>
        <source>Симв. скор.</source>
        <translation>Symbol rate</translation>
    </message>
    <message>
        <source>Фавориты</source>
        <translation>Favourites</translation>
    </message>
    <message>
        <source>Флаги</source>
        <translation>Flags</translation>
    </message>
    <message>
        <source>Без спутника</source>
        <translation>No satellite</translation>
    </message>
    <message>
        <source> Номер канала</source>
        <translation> Channel number</translation>
    </message>
    <message>
        <source>Добавить спутник</source>
        <translation>Add satellite</translation>
    </message>
    <message>
        <source>Добавить транспондер</source>
        <translation>Add transponder</translation>
    </message>
    <message>
        <source>Удалить спутник</source>
        <translation>Delete satellite</translation>
    </message>
    <message>
        <source>Удалить каналы</source>
        <translation>Delete channels</translation>
    </message>
    <message>
        <source>Добавить канал</source>
        <translation>Add channel</translation>
    </message>
    <message>
        <source>Удалить транспондер</source>
        <translation>Delete transponder</translation>
    </message>
    <message>
        <source>Удалить канал</source>
        <translation>Delete channel</translation>
    </message>
    <message>
        <source>Добавить в группу фаворитов</source>
        <translation>Add to favourite group</translation>
    </message>
    <message>
        <source>Удалить фаворит</source>
        <translation>Remove favourite</translation>
    </message>
    <message>
        <source>Добавить таймер</source>
        <translation>Add timer</translation>
    </message>
    <message>
        <source>Удалить таймер</source>
        <translation>Delete timer</translation>
    </message>
    <message>
        <source>ТВ</source>
        <translation>TV</translation>
    </message>
    <message>
        <source>Радио</source>
        <translation>Radio</translation>
    </message>
    <message>
        <source>Не удалось записать файл %1: %2</source>
        <translation>Cannot write file %1: %2</translation>
    </message>
    <message>
        <source>Печать не удалась.</source>
        <translation>Printing failed.</translation>
    </message>
    <message>
        <source>Язык</source>
        <translation>Language</translation>
    </message>
    <message>
        <source>Русский</source>
        <translation>Russian</translation>
    </message>
    <message>
        <source>Список</source>
        <translation>List</translation>
    </message>
    <message>
        <source>Порядок каналов из другого файла...</source>
        <translation>Channel order from another file...</translation>
    </message>
    <message>
        <source>Вместе с группами фаворитов</source>
        <translation>With favourite groups</translation>
    </message>
    <message>
        <source>Проверить список</source>
        <translation>Check the list</translation>
    </message>
    <message>
        <source>Экспорт в CSV...</source>
        <translation>Export to CSV...</translation>
    </message>
    <message>
        <source>Печать...</source>
        <translation>Print...</translation>
    </message>
    <message>
        <source>Сохранить в PDF...</source>
        <translation>Save as PDF...</translation>
    </message>
    <message>
        <source>Открыть</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>Сохранить</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Сохранить как...</source>
        <translation>Save as...</translation>
    </message>
    <message>
        <source>Записать на флешку</source>
        <translation>Write to flash drive</translation>
    </message>
    <message>
        <source>%1 из %2 секций повреждена и не загружена: %3. При сохранении список будет записан без неё.</source>
        <translation>%1 of %2 sections is damaged and was not loaded: %3. A save writes the list without it.</translation>
    </message>
    <message>
        <source>%1 из %2 секций повреждены и не загружены: %3. При сохранении список будет записан без них.</source>
        <translation>%1 of %2 sections are damaged and were not loaded: %3. A save writes the list without them.</translation>
    </message>
    <message>
        <source>Этот файл загружен не полностью: %1 из %2 секций повреждены (%3). Если записать список поверх файла, они будут потеряны. Записать?</source>
        <translation>This file was not loaded whole: %1 of %2 sections are damaged (%3). Writing the list over the file loses them. Write it?</translation>
    </message>
    <message>
        <source>Фильтр</source>
        <translation>Filter</translation>
    </message>
    <message>
        <source>Вид</source>
        <translation>View</translation>
    </message>
    <message>
        <source>По умолчанию</source>
        <translation>Default layout</translation>
    </message>
    <message>
        <source> Номер </source>
        <translation> Number </translation>
    </message>
    <message>
        <source> Номер</source>
        <translation> Number</translation>
    </message>
    <message>
        <source>Спутники:</source>
        <translation>Satellites:</translation>
    </message>
    <message>
        <source>Транспондеры:</source>
        <translation>Transponders:</translation>
    </message>
    <message>
        <source>ТВ Каналы</source>
        <translation>TV channels</translation>
    </message>
    <message>
        <source>Радио Каналы</source>
        <translation>Radio channels</translation>
    </message>
    <message>
        <source>Таймеры событий</source>
        <translation>Event timers</translation>
    </message>
    <message>
        <source>Закрыть</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Проблемы: %1</source>
        <translation>Problems: %1</translation>
    </message>
    <message>
        <source>Показать проблемы списка</source>
        <translation>Show the problems of the list</translation>
    </message>
    <message>
        <source>Проблемы</source>
        <translation>Problems</translation>
    </message>
    <message>
        <source>проверяется…</source>
        <translation>checking…</translation>
    </message>
    <message>
        <source>Совпало каналов: %1 (по SvcId и транспондеру: %2, по имени: %3).
Без пары в этом списке: %4, в образце: %5.</source>
        <translation>Channels matched: %1 (by SvcId and transponder: %2, by name: %3).
Without a counterpart in this list: %4, in the reference: %5.</translation>
    </message>
    <message>
        <source>Группы фаворитов переписаны у %1 каналов.</source>
        <translation>Favourite groups rewritten for %1 channels.</translation>
    </message>
    <message>
        <source>Без подходящей группы пропущено членств: %1.</source>
        <translation>Memberships dropped for want of a matching group: %1.</translation>
    </message>
    <message>
        <source>Сортировка по столбцам снята.</source>
        <translation>The column sort has been removed.</translation>
    </message>
    <message>
        <source>Дни недели</source>
        <translation>Weekdays</translation>
    </message>
    <message>
        <source>Пон.</source>
        <translation>Mon.</translation>
    </message>
    <message>
        <source>Втр.</source>
        <translation>Tue.</translation>
    </message>
    <message>
        <source>Срд.</source>
        <translation>Wed.</translation>
    </message>
    <message>
        <source>Чтв.</source>
        <translation>Thu.</translation>
    </message>
    <message>
        <source>Пят.</source>
        <translation>Fri.</translation>
    </message>
    <message>
        <source>Суб.</source>
        <translation>Sat.</translation>
    </message>
    <message>
        <source>Вск.</source>
        <translation>Sun.</translation>
    </message>
    <message>
        <source>Время начала</source>
        <translation>Start time</translation>
    </message>
    <message>
        <source>Время конца</source>
        <translation>End time</translation>
    </message>
    <message>
        <source>Длит.</source>
        <translation>Duration</translation>
    </message>
    <message>
        <source>Дата начала</source>
        <translation>Start date</translation>
    </message>
    <message>
        <source>Режим</source>
        <translation>Mode</translation>
    </message>
    <message>
        <source>Канал</source>
        <translation>Channel</translation>
    </message>
    <message>
        <source>добавить спутник</source>
        <translation>add satellite</translation>
    </message>
    <message>
        <source>добавить транспондер</source>
        <translation>add transponder</translation>
    </message>
    <message>
        <source>добавить канал</source>
        <translation>add channel</translation>
    </message>
    <message>
        <source>удалить</source>
        <translation>delete</translation>
    </message>
    <message>
        <source>удалить каналы спутника </source>
        <translation>delete the channels of satellite </translation>
    </message>
    <message>
        <source>удалить каналы транспондера </source>
        <translation>delete the channels of transponder </translation>
    </message>
    <message>
        <source>переместить</source>
        <translation>move</translation>
    </message>
    <message>
        <source>добавить</source>
        <translation>add</translation>
    </message>
    <message>
        <source> в группу </source>
        <translation> to group </translation>
    </message>
    <message>
        <source>удалить фаворит </source>
        <translation>remove favourite </translation>
    </message>
    <message>
        <source>переместить фаворит </source>
        <translation>move favourite </translation>
    </message>
    <message>
        <source>переместить фаворит</source>
        <translation>move favourite</translation>
    </message>
    <message>
        <source>переставить группы фаворитов</source>
        <translation>reorder favourite groups</translation>
    </message>
    <message>
        <source>Найдено: %1</source>
        <translation>Found: %1</translation>
    </message>
    <message>
        <source>Имя канала (Ctrl+F)</source>
        <translation>Channel name (Ctrl+F)</translation>
    </message>
    <message>
        <source>Найти: </source>
        <translation>Find: </translation>
    </message>
    <message>
        <source>порядок каналов из файла %1</source>
        <translation>channel order from file %1</translation>
    </message>
    <message>
        <source>спутник</source>
        <translation>satellite</translation>
    </message>
    <message>
        <source>транспондер</source>
        <translation>transponder</translation>
    </message>
    <message>
        <source>канал</source>
        <translation>channel</translation>
    </message>
    <message>
        <source>группу фаворитов</source>
        <translation>favourite group</translation>
    </message>
    <message>
        <source>фаворит</source>
        <translation>favourite</translation>
    </message>
    <message>
        <source>таймер</source>
        <translation>timer</translation>
    </message>
    <message>
        <source>добавить </source>
        <translation>add </translation>
    </message>
    <message>
        <source>изменить</source>
        <translation>change</translation>
    </message>
    <message>
        <source>добавить таймер</source>
        <translation>add timer</translation>
    </message>
    <message>
        <source>выключить таймер</source>
        <translation>switch off timer</translation>
    </message>
    <message>
        <source>изменить дни таймера</source>
        <translation>change the timer&apos;s days</translation>
    </message>
    <message>
        <source>Отменить</source>
        <translation>Undo</translation>
    </message>
    <message>
        <source>Повторить</source>
        <translation>Redo</translation>
    </message>
    <message>
        <source>Правка</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>Отменить: </source>
        <translation>Undo: </translation>
    </message>
    <message>
        <source>Повторить: </source>
        <translation>Redo: </translation>
    </message>
    <message>
        <source>Проблем не найдено.</source>
        <translation>No problems found.</translation>
    </message>
    <message>
        <source>Последние файлы</source>
        <translation>Recent files</translation>
    </message>
    <message>
        <source>Нет последних файлов</source>
        <translation>No recent files</translation>
    </message>
    <message>
        <source>Файл не найден: %1
Он убран из списка последних файлов.</source>
        <translation>File not found: %1
It has been removed from the recent files.</translation>
    </message>
    <message>
        <source>Сюда можно бросить только файл списка каналов (.fdu) с этого компьютера.</source>
        <translation>Only a channel list file (.fdu) on this computer can be dropped here.</translation>
    </message>
    <message>
        <source>Бросьте один файл .fdu: в окне открыт только один список каналов.</source>
        <translation>Drop one .fdu file: the window holds one channel list at a time.</translation>
    </message>
    <message>
        <source>«%1» — не файл списка каналов (.fdu).</source>
        <translation>“%1” is not a channel list file (.fdu).</translation>
    </message>
    <message>
        <source>О программе</source>
        <translation>About</translation>
    </message>
    <message>
        <source>Версия %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>Редактор списка каналов (.fdu) спутниковых ресиверов Zelbrin 7X0.</source>
        <translation>Editor for the channel list (.fdu) of Zelbrin 7X0 satellite receivers.</translation>
    </message>
    <message>
        <source>Свободная программа: GNU General Public License версии 3 или более поздней (%1).</source>
        <translation>Free software under the GNU General Public License, version 3 or later (%1).</translation>
    </message>
    <message>
        <source>Уберите сортировку, чтобы перемещать строки</source>
        <translation>Remove the sort to move rows</translation>
    </message>
    <message>
        <source>Нет съёмных дисков</source>
        <translation>No removable drives</translation>
    </message>
    <message>
        <source>Сохранить изменения списка каналов?</source>
        <translation>Save the changes to the channel list?</translation>
    </message>
    <message>
        <source>Приёмник не покажет %1. Уберите это из текста и нажмите Enter (Esc отменяет правку).</source>
        <translation>The receiver cannot show %1. Remove it from the text and press Enter (Esc cancels the edit).</translation>
    </message>
    <message>
        <source>Один раз</source>
        <translation>Once</translation>
    </message>
    <message>
        <source>Ежедневно</source>
        <translation>Daily</translation>
    </message>
    <message>
        <source>Еженедельно</source>
        <translation>Weekly</translation>
    </message>
    <message>
        <source>«%1» — не целое число.</source>
        <translation>&apos;%1&apos; is not a valid integer value.</translation>
    </message>
    <message>
        <source>«%1» — не число.</source>
        <translation>&apos;%1&apos; is not a valid number.</translation>
    </message>
    <message>
        <source>«%1» — не логическое значение.</source>
        <translation>&apos;%1&apos; is not a valid boolean value.</translation>
    </message>
    <message>
        <source>«%1» — не время.</source>
        <translation>&apos;%1&apos; is not a valid time.</translation>
    </message>
    <message>
        <source>«%1» — не дата.</source>
        <translation>&apos;%1&apos; is not a valid date.</translation>
    </message>
    <message>
        <source>Знак «%1» нельзя сохранить: приёмник знает только знаки Windows-1251.</source>
        <translation>The character &quot;%1&quot; cannot be stored: the receiver only knows Windows-1251 characters.</translation>
    </message>
    <message>
        <source>Поле «%1» нельзя изменить.</source>
        <translation>The field &apos;%1&apos; cannot be changed.</translation>
    </message>
    <message>
        <source>Добавить спутник из списка…</source>
        <translation>Add satellite from list…</translation>
    </message>
    <message>
        <source>Добавить спутник из списка</source>
        <translation>Add satellite from list</translation>
    </message>
    <message>
        <source>Имя или позиция спутника</source>
        <translation>Satellite name or position</translation>
    </message>
    <message>
        <source>Открыть файл…</source>
        <translation>Open file…</translation>
    </message>
    <message>
        <source>Добавить</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>Отмена</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Списки спутников не установлены: их даёт пакет %1 (папка %2). Можно открыть свой файл dvbv5 или satellites.xml.</source>
        <translation>The satellite lists are not installed: the package %1 provides them (folder %2). You can open a dvbv5 file or satellites.xml of your own.</translation>
    </message>
    <message>
        <source>Спутники из %1</source>
        <translation>Satellites from %1</translation>
    </message>
    <message>
        <source>Нельзя добавить: %1</source>
        <translation>Cannot add: %1</translation>
    </message>
    <message>
        <source>Новый спутник «%1», позиция %2, без LNB</source>
        <translation>New satellite “%1”, position %2, no LNB</translation>
    </message>
    <message>
        <source>Спутник уже в списке: «%1», позиция %2</source>
        <translation>Satellite already in the list: “%1”, position %2</translation>
    </message>
    <message>
        <source>Новых транспондеров: %1</source>
        <translation>New transponders: %1</translation>
    </message>
    <message>
        <source>Уже в списке (та же поляризация, частота ±2 МГц): %1</source>
        <translation>Already in the list (same polarisation, frequency ±2 MHz): %1</translation>
    </message>
    <message>
        <source>С круговой поляризацией: %1 (L записывается как H, R как V)</source>
        <translation>Circular polarisation: %1 (L is stored as H, R as V)</translation>
    </message>
    <message>
        <source>Не будут добавлены: %1</source>
        <translation>Not taken: %1</translation>
    </message>
    <message>
        <source>  строка %1: %2</source>
        <translation>  line %1: %2</translation>
    </message>
    <message>
        <source>Добавлять нечего.</source>
        <translation>Nothing to add.</translation>
    </message>
    <message>
        <source>добавить спутник %1</source>
        <translation>add satellite %1</translation>
    </message>
    <message>
        <source>добавить %1 транспондер %2</source>
        <translation>add %1 transponder %2</translation>
    </message>
    <message>
        <source>добавить %1 транспондера %2</source>
        <translation>add %1 transponders %2</translation>
    </message>
    <message>
        <source>добавить %1 транспондеров %2</source>
        <translation>add %1 transponders %2</translation>
    </message>
</context>
</TS>
